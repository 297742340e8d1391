/*
 * Rebuilds the renderer's particle list from the simulation each frame, converting positions to
 * world space and angles to radians.
 */
#include "demo/ParticleFeed.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleRenderer.h"

#include <glm/gtc/constants.hpp>

namespace demo {

void ParticleFeed::LateUpdate() {
    auto* system = gameObject().GetComponent<engine::ParticleSystem>();
    auto* renderer = gameObject().GetComponent<engine::ParticleRenderer>();
    if (system == nullptr || renderer == nullptr) {
        return;
    }
    renderer->worldSpace = true;
    // Without this, earlier frames' particles would pile up in the list.
    renderer->particles.clear();
    const glm::mat4 toWorld = system->simulationToWorld();
    for (const engine::Particle& p : system->particles()) {
        engine::ParticleDraw draw;
        // The w of 1 lets the matrix's translation apply. Only the position is transformed; size
        // is copied unscaled.
        draw.position = glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
        draw.size = p.size;
        draw.colour = p.color;
        draw.rotation = glm::radians(p.rotation);
        renderer->particles.push_back(draw);
    }
}

} // namespace demo
