#pragma once
// BreakRightMover: the breaking shelf. The first time the bottle hits it, it creaks and tilts to angleTurn
// degrees about z over timeAnim (out sine) and stays tilted; hits while it tilts, or after, do nothing until
// it is disabled, which sets it straight again.
#include "bottle/GenericInteractive.h"

#include "engine/anim/TweenHandle.h"

namespace bottle {

class BreakRightMover : public GenericInteractive {
public:
    static constexpr const char* SOUND = "wood_shelf_02";

    engine::Ref<engine::Rigidbody> body;
    float angleTurn = -30.0f;
    float timeAnim = 3.0f;
    /// The tilt now, in degrees.
    float angle = 0.0f;
    /// The running tilt, or none.
    engine::TweenHandle tweenRot;
    /// Set when the tilt has completed.
    bool triggered = false;

    /// Takes the rigid body; no tilt running.
    void Init() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Straighten();
};

} // namespace bottle
