#pragma once
// LineRenderer: a polyline with a width and colour running from start to end, facing the camera.
#include "engine/render/BatchedRenderer.h"
#include "engine/render/LineTessellator.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

class LineRenderer : public BatchedRenderer {
public:
    /// The points, in world space or (useWorldSpace false) in the object's local space.
    std::vector<glm::vec3> points;
    /// True: points are world positions; false: they move with the object's transform.
    bool useWorldSpace = true;
    /// Widths, colours and whether the line closes into a loop.
    LineStyle style;

    /// Replaces the point at index; ignored outside the list.
    void SetPosition(int index, glm::vec3 point);
    /// Number of points.
    int positionCount() const { return static_cast<int>(points.size()); }

    /// Appends the line as a strip facing the camera.
    void Submit(SpriteBatch& batch, const Camera& camera) override;

private:
    std::vector<glm::vec3> world_;
    std::vector<SpriteVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine
