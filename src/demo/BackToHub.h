#pragma once
// BackToHub: makes the Button on its object the showcase's way back: a click logs "[DemoChrome] back to
// hub" and loads the scene at build index 0.
#include "engine/core/Component.h"

namespace demo {

class BackToHub : public engine::Component {
public:
    /// Joins the click list of the Button on this object (which must exist by then).
    void Awake() override;
};

} // namespace demo
