#pragma once
// PremiumBottle: on a premium bottle's model; sparkles while the bottle in play is in the air.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleRenderer;
class ParticleSystem;
} // namespace engine

namespace bottle {

class PremiumBottle : public engine::Component {
public:
    /// The sparkle; may be empty (then nothing happens).
    engine::Ref<engine::ParticleSystem> particles;
    /// Draws the sparkle's particles; may be empty.
    engine::Ref<engine::ParticleRenderer> sparkleRenderer;

    /// Starts the sparkle when the bottle takes off and stops it when it lands.
    void Update() override;
    /// Hands this frame's particles to the renderer.
    void LateUpdate() override;
};

} // namespace bottle
