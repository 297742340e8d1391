/*
 * Keeps a particle effect in step with the bottle's flight. Update compares the bottle's state
 * with the system's and acts only on a difference, so Play and Stop are not repeated each frame.
 * LateUpdate then rebuilds the renderer's draw list from nothing.
 */
#include "bottle/PremiumBottle.h"

#include "bottle/BottleControl.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/render/ParticleRenderer.h"

#include <glm/gtc/constants.hpp>

namespace bottle {

void PremiumBottle::Update() {
    engine::ParticleSystem* system = particles.Get();
    BottleControl* bottle = BottleControl::Instance();
    if (system == nullptr || bottle == nullptr) {
        return;
    }
    if (bottle->IsInAir() && !system->isPlaying()) {
        system->Play();
    } else if (!bottle->IsInAir() && system->isPlaying()) {
        system->Stop();
    }
}

void PremiumBottle::LateUpdate() {
    engine::ParticleSystem* system = particles.Get();
    engine::ParticleRenderer* renderer = sparkleRenderer.Get();
    if (system == nullptr || renderer == nullptr) {
        return;
    }
    // The positions below are already in world space, so the renderer is told not to treat them as
    // local.
    renderer->worldSpace = true;
    renderer->particles.clear();
    const glm::mat4 toWorld = system->simulationToWorld();
    for (const engine::Particle& p : system->particles()) {
        engine::ParticleDraw draw;
        draw.position = glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
        draw.size = p.size;
        draw.colour = p.color;
        // Particles hold their rotation in degrees, the draw entry in radians.
        draw.rotation = glm::radians(p.rotation);
        renderer->particles.push_back(draw);
    }
}

} // namespace bottle
