#pragma once
// Checkpoint: the marker a room makes at its spawn point; plays "Use" when the bottle passes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace bottle {

class Checkpoint : public engine::Component {
public:
    /// May be empty.
    engine::Ref<engine::Animator> thisAnimator;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace bottle
