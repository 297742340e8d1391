#pragma once
// CandyMachine: anything hitting the machine makes it spill candy: its emitter plays and is stopped
// timeToTurnOn milliseconds later (if it still exists).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace bottle {

class CandyMachine : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> emitter;
    /// Milliseconds.
    int timeToTurnOn = 5000;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace bottle
