#pragma once
// FinishTrigger: on the finish object; the bottle entering it wins the attempt.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace bottle {

class FinishTrigger : public engine::Component {
public:
    /// Played when the bottle arrives; may be empty.
    engine::Ref<engine::ParticleSystem> confettis;
    int confettisAmount = 100;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace bottle
