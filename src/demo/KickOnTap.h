#pragma once
// KickOnTap: a tap on its object's 3D collider (through the event system's 3D raycaster) throws the body
// up with a spin and logs "[DemoPhysics3D] kick NAME".
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace demo {

class KickOnTap : public engine::Component, public engine::IPointerClickHandler {
public:
    /// The upward speed a kick gives, in metres per second.
    float speed = 6.0f;

    void OnPointerClick(const engine::PointerEventData& data) override;
    /// Kicks taken since the scene started, by every box.
    static int kicks();
};

} // namespace demo
