/*
 * Answers the bottle's hit with an animation trigger and a tune request. The two are independent,
 * so a missing animator does not silence the tune, nor a missing manager stop the animation.
 */
#include "bottle/RoomLoudspeaker.h"

#include "bottle/BottleGameManager.h"
#include "bottle/BottleTag.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"

namespace bottle {

void RoomLoudspeaker::OnCollisionEnter(const engine::Collision& collision) {
    if (!BottleTag::Is(collision)) {
        return;
    }
    if (engine::Animator* animator = thisAnimator.Get()) {
        animator->SetTrigger(TRIGGER);
    }
    if (BottleGameManager* manager = BottleGameManager::Instance()) {
        manager->PlayLoudspeaker();
    }
}

} // namespace bottle
