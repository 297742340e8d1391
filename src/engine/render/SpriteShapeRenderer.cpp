/*
 * Draws a closed spline by sampling it to a polygon, triangulating that once, and transforming the
 * points to world space on each Submit. The local outline and its fill indices are kept until the
 * points or sample count differ from the cached copies, while moving the object costs only the
 * transform. The world points feed both the fill and the outline, and the outline is added after
 * the fill.
 */
#include "engine/render/SpriteShapeRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Exact float comparison: the smallest edit to a position or tangent counts as a change.
bool SamePoints(const std::vector<SplinePoint>& a, const std::vector<SplinePoint>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].position != b[i].position || a[i].leftTangent != b[i].leftTangent ||
            a[i].rightTangent != b[i].rightTangent) {
            return false;
        }
    }
    return true;
}

} // namespace

void SpriteShapeRenderer::Retessellate() {
    outline_ = SplineShape::Sample(points, samplesPerSegment);
    fillIndices_ = SplineShape::Triangulate(outline_);
    cachedPoints_ = points;
    cachedSamples_ = samplesPerSegment;
}

void SpriteShapeRenderer::Submit(SpriteBatch& batch, const Camera& camera) {
    // The points are a public field with no setter, so changes are found by comparing. The cached
    // count starts at -1, which makes the first Submit tessellate for any positive count.
    if (cachedSamples_ != samplesPerSegment || !SamePoints(points, cachedPoints_)) {
        Retessellate();
    }
    // Fewer than three points enclose no area, so neither fill nor outline is drawn.
    if (outline_.size() < 3) {
        return;
    }
    const glm::mat4& toWorld = transform().LocalToWorld();
    worldOutline_.clear();
    for (const glm::vec2& p : outline_) {
        // Order and count must match outline_, because fillIndices_ refers to positions in it.
        worldOutline_.push_back(glm::vec3(toWorld * glm::vec4(p, 0.0f, 1.0f)));
    }
    if (filled && !fillIndices_.empty()) {
        vertices_.clear();
        const std::uint32_t colour = SpriteBatch::PackColour(fillColour);
        for (const glm::vec3& p : worldOutline_) {
            vertices_.push_back({p, colour, {0.0f, 0.0f}, glm::vec4(0.0f), {0, 0, 0, 1}, {0.0f, 1.0f, 0.0f}});
        }
        batch.AddTriangles(vertices_, fillIndices_);
    }
    if (outlineWidth > 0.0f) {
        LineStyle style;
        // The width follows the length of the transformed x axis: 0.1 at an x scale of 2 becomes
        // 0.2 world units.
        const float scale = glm::length(glm::vec3(toWorld[0]));
        style.startWidth = style.endWidth = outlineWidth * scale;
        style.startColour = style.endColour = outlineColour;
        style.loop = true;
        vertices_.clear();
        indices_.clear();
        LineTessellator::Build(worldOutline_, style, camera.transform().forward(), vertices_, indices_);
        batch.AddTriangles(vertices_, indices_);
    }
}

} // namespace engine
