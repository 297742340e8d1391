/*
 * Turns each stored particle into one camera-facing quad in the batch. The camera's axes are read
 * once and a single SpriteQuad is reused, so the loop rewrites just the fields that differ per
 * particle.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteBatch.h"

#include <cmath>

namespace engine {

void ParticleRenderer::Submit(SpriteBatch& batch, const Camera& camera) {
    const glm::vec3 right = camera.transform().right();
    const glm::vec3 up = camera.transform().up();
    const glm::mat4& toWorld = transform().LocalToWorld();
    SpriteQuad quad;
    quad.shape = shape;
    quad.texture = texture.get();
    for (const ParticleDraw& particle : particles) {
        const float half = particle.size * 0.5f;
        const float c = std::cos(particle.rotation);
        const float s = std::sin(particle.rotation);
        quad.center =
            worldSpace ? particle.position : glm::vec3(toWorld * glm::vec4(particle.position, 1.0f));
        // Turns both axes within the view plane: rotation 0 gives halfX = right * half, a quarter
        // turn gives up * half.
        quad.halfX = (right * c + up * s) * half;
        quad.halfY = (up * c - right * s) * half;
        quad.shapeHalfSize = {half, half};
        quad.colour = particle.colour;
        batch.Add(quad);
    }
}

} // namespace engine
