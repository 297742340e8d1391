#pragma once
// UIScreen: a window that puts itself on the window stack when it is created.
#include "engine/core/Component.h"

namespace blockpuzzle {

class UIScreen : public engine::Component {
public:
    void Awake() override { init(); }
    /// Pushes this window (no duplicates).
    virtual void init();
};

} // namespace blockpuzzle
