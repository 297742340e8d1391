#include "bottle/ColliderAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"

namespace bottle {

namespace {
bool IsBottle(const engine::Collision& collision) {
    return collision.gameObject != nullptr && collision.gameObject->CompareTag("Player");
}
} // namespace

void ColliderAnimator::Fire(const std::string& trigger) {
    if (engine::Animator* a = animator.Get()) {
        a->SetTrigger(trigger);
    }
}

void ColliderAnimator::OnCollisionEnter(const engine::Collision& collision) {
    if (IsBottle(collision)) {
        Fire(animTrigOnCollide);
    }
}

void ColliderAnimator::OnCollisionExit(const engine::Collision& collision) {
    if (IsBottle(collision)) {
        Fire(animTrigOnLeave);
    }
}

void ColliderAnimator::OnDisable() {
    Fire(animTrigOnDisable);
}

} // namespace bottle
