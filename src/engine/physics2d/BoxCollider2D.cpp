/*
 * Turns a size and an offset into four corners in the body's frame and passes them to EmitPolygon,
 * while a resize only stores the value and asks for a rebuild.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/PolygonDecomposition2D.h"

namespace engine {

void BoxCollider2D::SetSize(const glm::vec2& size) {
    // Written as a negated test because NaN fails >= and so warns too; the value is stored either
    // way.
    if (!(size.x >= 0 && size.y >= 0)) {
        Log::Warning(
            "BoxCollider2D on '{}': size ({}, {}) has a negative or NaN side; give a size of 0 or more "
            "and mirror the object with a negative transform scale instead",
            gameObject().name(), size.x, size.y);
    }
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const {
    // Size (2, 1) at offset (1, 0) gives local corners from (0, -0.5) to (2, 0.5).
    const glm::vec2 h = size_ * 0.5f;
    const glm::vec2 o = offset();
    const std::vector<glm::vec2> corners = {
        toBody.Apply(o + glm::vec2(-h.x, -h.y)), toBody.Apply(o + glm::vec2(h.x, -h.y)),
        toBody.Apply(o + glm::vec2(h.x, h.y)), toBody.Apply(o + glm::vec2(-h.x, h.y))};
    EmitPolygon(corners, sink);
}

} // namespace engine
