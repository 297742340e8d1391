/*
 * Sets the animator's "Use" trigger when a collider tagged "Player" enters; without an animator
 * the entry has no effect.
 */
#include "bottle/Checkpoint.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"

namespace bottle {

void Checkpoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) {
        return;
    }
    if (engine::Animator* animator = thisAnimator.Get()) {
        animator->SetTrigger("Use");
    }
}

} // namespace bottle
