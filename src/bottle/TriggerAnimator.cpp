/*
 * Three component callbacks pass their configured trigger name to one helper, which hands it to
 * the animator and does nothing when none is set.
 */
#include "bottle/TriggerAnimator.h"

#include "engine/anim/Animator.h"

namespace bottle {

void TriggerAnimator::Fire(const std::string& trigger) {
    if (engine::Animator* a = animator.Get()) {
        a->SetTrigger(trigger);
    }
}

void TriggerAnimator::OnTriggerEnter(engine::Collider&) {
    Fire(animTrigOnCollide);
}

void TriggerAnimator::OnTriggerExit(engine::Collider&) {
    Fire(animTrigOnLeave);
}

void TriggerAnimator::OnDisable() {
    Fire(animTrigOnDisable);
}

} // namespace bottle
