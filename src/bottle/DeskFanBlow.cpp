/*
 * Accelerates one tracked bottle along x. OnTriggerEnter stores its transform and rigid body;
 * FixedUpdate then asks PowerAt for a factor and either pushes the body or clears both references.
 * No trigger exit is handled, so out of the fan's trigger the push goes on until the distance ends
 * it.
 */
#include "bottle/DeskFanBlow.h"

#include "bottle/BottleTag.h"
#include "bottle/RoomSound.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

#include <cmath>

namespace bottle {

void DeskFanBlow::Start() {
    RoomSound::PlayAt(SOUND, gameObject());
}

void DeskFanBlow::OnEnable() {
    if (engine::ParticleSystem* wind = windBlowParticles.Get()) {
        wind->Play();
    }
}

void DeskFanBlow::OnDisable() {
    RoomSound::StopAllAt(gameObject());
    if (engine::ParticleSystem* wind = windBlowParticles.Get()) {
        wind->Stop();
    }
}

void DeskFanBlow::OnTriggerEnter(engine::Collider& other) {
    engine::Log::Info("Enter tro trigger: {}", other.gameObject().name());
    if (!BottleTag::Is(other.gameObject())) {
        return;
    }
    engine::Log::Info("Fan catched player bottle...");
    trackingBottle = &other.gameObject().transform();
    // The collider may sit on a child object, so the body is looked up through its parents.
    bodyBottle = other.gameObject().GetComponentInParent<engine::Rigidbody>();
}

float DeskFanBlow::PowerAt(float bottleX) const {
    // With the fan at x 0 and maxDistance 2, a bottle at 1 gives 0.5, at 2 gives 0 and at -1 gives
    // 1.5.
    return 1.0f - (bottleX - transform().position().x) / maxDistance;
}

void DeskFanBlow::FixedUpdate() {
    engine::Transform* bottle = trackingBottle.Get();
    if (bottle == nullptr) {
        return;
    }
    const float power = PowerAt(bottle->position().x);
    // A zero maxDistance gives no finite power: that ends the tracking too rather than an endless push.
    if (!std::isfinite(power) || power < 0.0f) {
        engine::Log::Info("Lost tracking bottle for power {}", power);
        trackingBottle.Reset();
        bodyBottle.Reset();
        return;
    }
    if (engine::Rigidbody* body = bodyBottle.Get()) {
        // Acceleration mode ignores mass, so light and heavy bottles gain speed alike.
        body->AddForce({blowPower * power, 0.0f, 0.0f}, engine::EForceMode::Acceleration);
    }
}

} // namespace bottle
