#include "bottle/BreakRightMover.h"

#include "bottle/BottleTag.h"
#include "bottle/RoomSound.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"

namespace bottle {

void BreakRightMover::Init() {
    TakeBody(body);
    tweenRot.Kill();
    tweenRot = {};
}

void BreakRightMover::OnEnable() {
    Init();
    Straighten();
}

void BreakRightMover::OnDisable() {
    triggered = false;
    Straighten();
    tweenRot.Kill();
    tweenRot = {};
}

void BreakRightMover::Straighten() {
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void BreakRightMover::OnCollisionEnter(const engine::Collision& collision) {
    if (!BottleTag::Is(collision)) {
        return;
    }
    // Only a mover that was started (by its enable or by its shelf choosing it) has taken its body; the
    // alternatives a shelf did not choose stay as they are.
    if (tweenRot.IsActive() || triggered || body.Get() == nullptr) {
        return;
    }
    RoomSound::Play(SOUND);
    angle = 0.0f;
    tweenRot = engine::Tweens::To([this] { return angle; }, [this](const float& a) { angle = a; }, angleTurn,
                                  timeAnim)
                   .SetEase(engine::EEase::OutSine)
                   .SetTarget(this)
                   .OnUpdate([this] {
                       if (engine::Rigidbody* rb = body.Get()) {
                           rb->MoveRotation(engine::QuatFromEuler({0.0f, 0.0f, angle}));
                       }
                   })
                   .OnComplete([this] {
                       tweenRot = {};
                       triggered = true;
                   });
}

} // namespace bottle
