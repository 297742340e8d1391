/*
 * Sends a burst of particles from one transform to another by rewriting their positions each
 * frame. Show places the emitter, emits the burst and makes the first step; Update then repeats
 * Fly while flying_ is set. Fly itself ends the flight once the system is gone or no longer
 * playing.
 */
#include "bottle/ui/FlyingsGems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace bottle {

void FlyingsGems::Show() {
    engine::Transform* self = thisTransform.Get();
    if (self == nullptr) {
        self = &transform();
    }
    if (engine::Transform* from = targetFrom.Get()) {
        self->SetPosition(from->position());
    }
    if (engine::GameObject* label = flyingGemsLabel.Get()) {
        label->SetActive(true);
    }
    engine::ParticleSystem* particles = coinsParticles.Get();
    if (particles == nullptr) {
        return;
    }
    particles->Play();
    particles->Emit(PARTICLE_COUNT);
    flying_ = true;
    Fly();
}

// Touches the label alone; particles already in flight go on.
void FlyingsGems::Hide() {
    if (engine::GameObject* label = flyingGemsLabel.Get()) {
        label->SetActive(false);
    }
}

void FlyingsGems::Update() {
    if (flying_) {
        Fly();
    }
}

void FlyingsGems::Fly() {
    engine::ParticleSystem* particles = coinsParticles.Get();
    const engine::Transform* to = targetTo.Get();
    if (particles == nullptr || !particles->isPlaying()) {
        flying_ = false;
        return;
    }
    // flying_ stays set here, so a target assigned later is picked up by the next Update.
    if (to == nullptr) {
        return;
    }
    // Particles live in the system's simulation space; the target is brought into it.
    const glm::vec3 target =
        glm::vec3(glm::inverse(particles->simulationToWorld()) * glm::vec4(to->position(), 1.0f));
    // At speed 6 a 0.02 s frame gives 0.12, so a particle 10 units away ends 8.8 away. The clamp
    // keeps a long frame from overshooting the target.
    const float step = std::clamp(engine::Time::deltaTime() * particleSpeed, 0.0f, 1.0f);
    const int count = particles->GetParticles(buffer_);
    for (int i = 0; i < count; ++i) {
        engine::Particle& p = buffer_[static_cast<std::size_t>(i)];
        if (glm::distance(p.position, target) > ARRIVED_DISTANCE) {
            p.position += (target - p.position) * step;
        }
    }
    particles->SetParticles(std::span<const engine::Particle>(buffer_.data(), buffer_.size()), count);
}

} // namespace bottle
