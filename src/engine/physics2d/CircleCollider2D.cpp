/*
 * Emits one circle around the mapped offset, with its radius scaled by the transform; a new radius
 * is stored and waits for the rebuild.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Box2DConvert.h"

namespace engine {

using physics2d_detail::ToB2;

void CircleCollider2D::SetRadius(float radius) {
    if (!(radius >= 0)) {
        Log::Warning(
            "CircleCollider2D on '{}': radius {} is negative or NaN, so the circle has no shape; give a "
            "radius of 0 or more",
            gameObject().name(), radius);
    }
    radius_ = radius;
    MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const {
    // Radius 0.5 under a scale of (2, 3) gives 1.5, since a Box2D circle cannot become an ellipse.
    const float r = radius_ * toBody.MaxAxisScale();
    // The negated test also stops a NaN radius.
    if (!(r > 1e-4f)) {
        return; // a piece scaled to nothing has no shape until it grows
    }
    b2CircleShape shape;
    shape.m_p = ToB2(toBody.Apply(offset()));
    shape.m_radius = r;
    sink(shape);
}

} // namespace engine
