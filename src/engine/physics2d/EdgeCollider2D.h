#pragma once
// EdgeCollider2D: an open polyline that collides on both sides (one two-sided Box2D edge per segment).
#include "engine/physics2d/Collider2D.h"

#include <vector>

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    /// Starts as one segment from (-0.5, 0) to (0.5, 0).
    EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}
    explicit EdgeCollider2D(std::vector<glm::vec2> points) : points_(std::move(points)) {}

    /// The polyline's points in the object's local space; fewer than two make no shape.
    const std::vector<glm::vec2>& points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

protected:
    void BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const override;

private:
    std::vector<glm::vec2> points_;
};

} // namespace engine
