/*
 * Draws each live particle as a rounded, slightly flattened quad turned by 45 degrees. Positions
 * go from simulation space to world space, while sizes are scaled from canvas units separately.
 */
#include "bottle/ui/GemParticlesGraphic.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteQuad.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/constants.hpp>

namespace bottle {

void GemParticlesGraphic::Draw(engine::UIDrawContext& context) {
    const auto* particles = gameObject().GetComponent<engine::ParticleSystem>();
    if (particles == nullptr || particles->particles().empty()) {
        return;
    }
    // Fetched once, as it holds for every particle of this draw.
    const glm::mat4 toWorld = particles->simulationToWorld();
    // World units per canvas unit along x: the canvas's scale.
    const float unit = glm::length(glm::vec3(rectTransform().LocalToWorld()[0])) /
                       std::max(1e-6f, glm::length(glm::vec3(gameObject().transform().localScale())));
    // Multiplied into each particle's colour below, so the graphic's own tint affects the whole
    // burst.
    const glm::vec4 tint = EffectiveColor();
    for (const engine::Particle& p : particles->particles()) {
        engine::SpriteQuad q;
        q.center = glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
        // With a unit of 0.01, a particle of size 20 gets a half size of 0.1.
        const float half = p.size * 0.5f * unit;
        // A square turned by 45 degrees (and the particle's own turn) reads as a gem.
        const float angle = glm::radians(45.0f + p.rotation);
        q.halfX = glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * half;
        // Perpendicular to halfX and 0.8 as long; shapeHalfSize repeats that ratio so the rounded
        // outline fits the quad.
        q.halfY = glm::vec3(-std::sin(angle), std::cos(angle), 0.0f) * half * 0.8f;
        q.shapeHalfSize = glm::vec2(half, half * 0.8f);
        q.colour = p.color * tint;
        q.shape = engine::ESpriteShape::RoundedRect;
        q.radius = half * 0.2f;
        context.batch.Add(q);
    }
}

} // namespace bottle
