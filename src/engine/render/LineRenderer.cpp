/*
 * Brings the points into world space and has them tessellated into triangles for the batch. The
 * scratch vectors are members that are cleared on each Submit(), so their capacity is reused
 * between calls.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void LineRenderer::SetPosition(int index, glm::vec3 point) {
    if (index >= 0 && index < positionCount()) {
        points[static_cast<std::size_t>(index)] = point;
    }
}

void LineRenderer::Submit(SpriteBatch& batch, const Camera& camera) {
    world_.clear();
    const glm::mat4& toWorld = transform().LocalToWorld();
    for (const glm::vec3& p : points) {
        world_.push_back(useWorldSpace ? p : glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    }
    vertices_.clear();
    indices_.clear();
    // The camera's forward axis serves as the view normal, which turns the strip's flat side
    // towards the viewer.
    LineTessellator::Build(world_, style, camera.transform().forward(), vertices_, indices_);
    batch.AddTriangles(vertices_, indices_);
}

} // namespace engine
