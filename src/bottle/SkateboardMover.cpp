#include "bottle/SkateboardMover.h"

#include "bottle/BottleControl.h"
#include "bottle/BottleTag.h"
#include "bottle/RoomSound.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"

namespace bottle {

void SkateboardMover::Awake() {
    if (thisTransform.Get() == nullptr) {
        thisTransform = &transform();
    }
}

engine::Transform& SkateboardMover::BottleOf(engine::Collider& other) {
    if (BottleControl* bottle = BottleControl::Instance()) {
        return bottle->transform();
    }
    return other.gameObject().transform();
}

void SkateboardMover::Roll() {
    engine::Transform* board = thisTransform.Get();
    engine::Transform* target = destination.Get();
    if (board == nullptr || target == nullptr) {
        engine::Log::Warning("{}: the skateboard has no destination; it stays where it is",
                             gameObject().Path());
        return;
    }
    moving = true;
    tweener = engine::Tweens::MoveX(*board, target->position().x, duration)
                  .SetEase(engine::EEase::InOutSine)
                  .SetTarget(this)
                  .OnComplete([] { RoomSound::Stop(SOUND); });
}

void SkateboardMover::OnTriggerEnter(engine::Collider& other) {
    if (!BottleTag::Is(other.gameObject())) {
        return;
    }
    if (!moving) {
        Roll();
    }
    engine::Transform* board = thisTransform.Get();
    if (board == nullptr) {
        return;
    }
    BottleOf(other).SetParent(board, true);
    // The rolling sound loops; only a board still rolling stops it, so a board that has arrived stays quiet.
    if (tweener.IsActive()) {
        RoomSound::Play(SOUND);
    }
}

void SkateboardMover::OnTriggerExit(engine::Collider& other) {
    if (!BottleTag::Is(other.gameObject())) {
        return;
    }
    engine::Transform& bottle = BottleOf(other);
    if (bottle.parent() == thisTransform.Get()) {
        bottle.SetParent(nullptr, true);
    }
}

void SkateboardMover::OnDisable() {
    // A room is switched off (and then destroyed) before the bottle is placed again: a bottle still riding
    // would go with it. Children are switched off after their parent's components, so it leaves in time.
    BottleControl* bottle = BottleControl::Instance();
    engine::Transform* board = thisTransform.Get();
    if (bottle != nullptr && board != nullptr && bottle->transform().IsChildOf(board)) {
        bottle->transform().SetParent(nullptr, true);
    }
    if (tweener.IsActive()) {
        RoomSound::Stop(SOUND); // the completion that would have stopped it never comes
    }
    tweener.Kill();
    moving = false;
}

} // namespace bottle
