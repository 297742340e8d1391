#pragma once
// RoomLoudspeaker: a loudspeaker that thumps (animation trigger "Loudspeaker") and has the game manager play
// one of its tunes when the bottle hits it; the manager plays at most one per ten seconds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace bottle {

class RoomLoudspeaker : public engine::Component {
public:
    static constexpr const char* TRIGGER = "Loudspeaker";

    engine::Ref<engine::Animator> thisAnimator;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace bottle
