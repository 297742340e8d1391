#pragma once
// CircleCollider2D: a circle; under a non-uniform scale it takes the larger axis scale.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

    /// Radius in the object's local units, before scaling.
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const override;

private:
    float radius_;
};

} // namespace engine
