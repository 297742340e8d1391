/*
 * Turns a kinematic body by tween, then releases it to physics. The first bottle contact sets
 * inRotate and starts the tween; completion makes the body dynamic. inRotate stays set after the
 * turn, so later hits are ignored until OnDisable kills the tween, clears the flag and makes the
 * body kinematic again.
 */
#include "bottle/FaillingChair.h"

#include "bottle/BottleTag.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"

namespace bottle {

void FaillingChair::Awake() {
    rBody = gameObject().GetComponent<engine::Rigidbody>();
    if (rBody.Get() == nullptr) {
        engine::Log::Warning("{}: a falling chair needs a kinematic Rigidbody on its object",
                             gameObject().Path());
    }
}

void FaillingChair::OnDisable() {
    tweener.Kill();
    inRotate = false;
    if (engine::Rigidbody* rb = rBody.Get()) {
        rb->SetIsKinematic(true);
    }
}

void FaillingChair::OnCollisionEnter(const engine::Collision& collision) {
    if (!BottleTag::Is(collision) || inRotate) {
        return;
    }
    engine::Rigidbody* rb = rBody.Get();
    if (rb == nullptr) {
        return;
    }
    inRotate = true;
    // The callbacks hold this Ref and resolve it on each call, so a body destroyed during the turn
    // is skipped.
    engine::Ref<engine::Rigidbody> body = rb;
    tweener = engine::Tweens::To(
                  [body] {
                      engine::Rigidbody* b = body.Get();
                      return b != nullptr ? b->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
                  },
                  [body](const glm::quat& q) {
                      if (engine::Rigidbody* b = body.Get()) {
                          b->MoveRotation(q);
                      }
                  },
                  engine::QuatFromEuler({0.0f, 0.0f, rotation}), time)
                  .SetEase(engine::EEase::OutSine)
                  .SetTarget(this)
                  .OnComplete([body] {
                      if (engine::Rigidbody* b = body.Get()) {
                          // Released only once the turn is over; a dynamic body would already be
                          // falling while the tween still set its rotation.
                          b->SetIsKinematic(false);
                      }
                  });
}

} // namespace bottle
