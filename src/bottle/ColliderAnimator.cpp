/*
 * Filters collision begin and end through BottleTag and hands the matching trigger name to Fire,
 * which drops it if there is no animator. Disabling fires its own trigger without that filter.
 */
#include "bottle/ColliderAnimator.h"

#include "bottle/BottleTag.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"

namespace bottle {

void ColliderAnimator::Fire(const std::string& trigger) {
    if (engine::Animator* a = animator.Get()) {
        a->SetTrigger(trigger);
    }
}

void ColliderAnimator::OnCollisionEnter(const engine::Collision& collision) {
    if (BottleTag::Is(collision)) {
        Fire(animTrigOnCollide);
    }
}

void ColliderAnimator::OnCollisionExit(const engine::Collision& collision) {
    if (BottleTag::Is(collision)) {
        Fire(animTrigOnLeave);
    }
}

void ColliderAnimator::OnDisable() {
    Fire(animTrigOnDisable);
}

} // namespace bottle
