/*
 * Maps the local polyline, offset included, into body space and hands the sink one Box2D edge for
 * each pair of neighbouring points.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/PolygonDecomposition2D.h"

namespace engine {

using physics2d_detail::ToB2;

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const {
    std::vector<glm::vec2> mapped;
    mapped.reserve(points_.size());
    for (const glm::vec2& p : points_) {
        mapped.push_back(toBody.Apply(p + offset()));
    }
    mapped = WeldPoints(mapped, b2_linearSlop, false);
    // Comparing i + 1 avoids size() - 1, which would wrap around on an empty list. Four points
    // give three edges, one gives none.
    for (std::size_t i = 0; i + 1 < mapped.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(mapped[i]), ToB2(mapped[i + 1]));
        sink(edge);
    }
}

} // namespace engine
