#pragma once
// DeskFanBlow: a desk fan that blows the bottle forward (+x) while it tracks it. The bottle entering the
// fan's trigger is tracked; every physics step it is accelerated by blowPower × power, power = 1 − (bottle
// x − fan x) / maxDistance: strongest at the fan, nothing at maxDistance ahead, more than blowPower behind.
// Once the bottle is further ahead than maxDistance the fan loses it until it enters the trigger again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class Transform;
} // namespace engine

namespace bottle {

class DeskFanBlow : public engine::Component {
public:
    static constexpr const char* SOUND = "ventilator";

    /// The transform being blown, or none.
    engine::Ref<engine::Transform> trackingBottle;
    engine::Ref<engine::Rigidbody> bodyBottle;
    float maxDistance = 2.0f;
    float blowPower = 10.0f;
    engine::Ref<engine::ParticleSystem> windBlowParticles;

    /// The push factor for a bottle at bottleX (negative once it is out of reach).
    float PowerAt(float bottleX) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void FixedUpdate() override;
};

} // namespace bottle
