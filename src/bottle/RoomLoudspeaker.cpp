#include "bottle/RoomLoudspeaker.h"

#include "bottle/BottleGameManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"

namespace bottle {

void RoomLoudspeaker::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject == nullptr || !collision.gameObject->CompareTag("Player")) {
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
