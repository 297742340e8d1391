#pragma once
// ParticleFeed: hands a particle system's live particles to the ParticleRenderer on the same object each
// frame, in world space (the system simulates; the renderer only draws what it is given).
#include "engine/core/Component.h"

namespace demo {

class ParticleFeed : public engine::Component {
public:
    /// Copies this frame's particles (after the Animation phase simulated them).
    void LateUpdate() override;
};

} // namespace demo
