#pragma once
// ChainCollider2D: a Box2D chain, an outline of edges with smooth joints between them. Box2D chains are
// one-sided: a shape collides with an edge only from its right side (walking from one point to the next),
// so a counter-clockwise loop is solid from outside and a clockwise loop holds things inside it.
// Use EdgeCollider2D for a line that must collide from both sides.
#include "engine/physics2d/Collider2D.h"

#include <vector>

namespace engine {

class ChainCollider2D : public Collider2D {
public:
    ChainCollider2D() = default;
    ChainCollider2D(std::vector<glm::vec2> points, bool loop) : points_(std::move(points)), loop_(loop) {}

    /// The chain's points in the object's local space; a loop needs three, an open chain two.
    const std::vector<glm::vec2>& points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);
    /// True joins the last point back to the first.
    bool loop() const { return loop_; }
    void SetLoop(bool loop);

protected:
    void BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const override;

private:
    std::vector<glm::vec2> points_;
    bool loop_ = false;
};

} // namespace engine
