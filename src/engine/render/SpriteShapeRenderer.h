#pragma once
// SpriteShapeRenderer: a closed spline shape in its object's x–y plane, filled and/or outlined.
// The outline is re-tessellated only when the points or sampling change.
#include "engine/render/BatchedRenderer.h"
#include "engine/render/SplineShape.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine {

class SpriteShapeRenderer : public BatchedRenderer {
public:
    /// The control points, in local units, in order around the shape.
    std::vector<SplinePoint> points;
    /// Points sampled along each curved segment.
    int samplesPerSegment = 12;
    /// Fills the inside with fillColour.
    bool filled = true;
    /// Straight RGBA of the inside.
    glm::vec4 fillColour{1.0f};
    /// Outline width in local units; 0 draws no outline.
    float outlineWidth = 0.0f;
    /// Straight RGBA of the outline.
    glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};

    /// Appends the fill and the outline.
    void Submit(SpriteBatch& batch, const Camera& camera) override;

    /// The sampled outline (local units) as last tessellated.
    const std::vector<glm::vec2>& outline() const { return outline_; }

private:
    void Retessellate();

    std::vector<SplinePoint> cachedPoints_;
    int cachedSamples_ = -1;
    std::vector<glm::vec2> outline_;
    std::vector<std::uint32_t> fillIndices_;
    std::vector<glm::vec3> worldOutline_;
    std::vector<SpriteVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine
