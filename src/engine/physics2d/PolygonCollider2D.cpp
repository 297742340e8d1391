/*
 * Keeps a collider's outlines in local space and turns them into Box2D shapes when asked. Setters
 * that change the paths mark the shape dirty; BuildShapes then maps each path into body space and
 * gives it to EmitPolygon, which cuts up concave outlines and drops those too small to use.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/physics2d/PolygonDecomposition2D.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D()
    : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

const std::vector<glm::vec2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<glm::vec2> none;
    return index >= 0 && index < pathCount() ? paths_[static_cast<std::size_t>(index)] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<glm::vec2> points) {
    if (index < 0) {
        return;
    }
    if (index >= pathCount()) {
        paths_.resize(static_cast<std::size_t>(index) + 1);
    }
    paths_[static_cast<std::size_t>(index)] = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    paths_.assign(1, std::move(points));
    MarkShapeDirty();
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<std::size_t>(std::max(count, 0)));
    MarkShapeDirty();
}

void PolygonCollider2D::BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const {
    for (const auto& path : paths_) {
        std::vector<glm::vec2> mapped;
        mapped.reserve(path.size());
        // The offset is added in local space, before toBody, so the body mapping applies to it
        // too.
        for (const glm::vec2& p : path) {
            mapped.push_back(toBody.Apply(p + offset()));
        }
        EmitPolygon(mapped, sink);
    }
}

} // namespace engine
