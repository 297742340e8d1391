#pragma once
// FlyingsGems: the burst of gems that flies from targetFrom to targetTo (the balance) when gems are won:
// 50 particles emitted at once, each pulled towards targetTo every frame until the system stops playing.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace bottle {

class FlyingsGems : public engine::Component {
public:
    static constexpr int PARTICLE_COUNT = 50;
    /// A particle this close to targetTo stays where it is.
    static constexpr float ARRIVED_DISTANCE = 0.1f;

    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<engine::ParticleSystem> coinsParticles;
    /// The share of the remaining way a particle covers per second.
    float particleSpeed = 6.0f;
    engine::Ref<engine::GameObject> flyingGemsLabel;
    engine::Ref<engine::Transform> targetFrom;
    engine::Ref<engine::Transform> targetTo;

    /// True from Show until the particle system stops playing.
    bool IsFlying() const { return flying_; }

    void Show();
    /// Switches the label off.
    void Hide();
    void Update() override;

private:
    void Fly();

    /// One buffer for every flight; the flights of one frame run one after another.
    static inline std::array<engine::Particle, PARTICLE_COUNT> buffer_{};
    bool flying_ = false;
};

} // namespace bottle
