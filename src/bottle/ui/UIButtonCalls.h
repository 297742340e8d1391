#pragma once
// UIButtonCalls: the click list of a template's button: every click of the Button on the same object runs
// onClick's calls (named handlers of the template's screens and helpers).
#include "bottle/ui/UIEventList.h"

#include "engine/core/Component.h"

namespace bottle {

class UIButtonCalls : public engine::Component {
public:
    UIEventList onClick;

    /// Joins the object's Button (a button added later is not heard; the template adds it first).
    void Awake() override;
};

} // namespace bottle
