#pragma once
// SkateboardMover: a skateboard the bottle rides. The first time the bottle enters its trigger it rolls its
// own x to the destination's x over `duration` (in-out sine) and stays there until disabled; the bottle is a
// child of the board while it stays in the trigger, so it is carried along.
#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace bottle {

class SkateboardMover : public engine::Component {
public:
    static constexpr const char* SOUND = "skateboard_rolling";

    /// Taken from the object when not set.
    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<engine::Transform> destination;
    float duration = 2.0f;
    bool moving = false;
    engine::TweenHandle tweener;

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    /// The bottle's transform: the game's bottle, else the object that entered.
    static engine::Transform& BottleOf(engine::Collider& other);
    void Roll();
};

} // namespace bottle
