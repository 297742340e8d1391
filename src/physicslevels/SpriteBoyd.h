#pragma once
// SpriteBoyd: the outline of a soft body. The body is a ring of rim points, each a small circle collider
// on a body of its own, held to a centre and to each other by joints; the closed spline drawn by a
// SpriteShapeRenderer follows the ring. When it wakes and every frame, spline point i (for every rim point
// but the last) is set on the outside of rim point i, one collider radius further from the centre, with
// tangents perpendicular to the direction to the centre, so the curve hugs the outside of the ring.
//
// Rim points are measured in the spline object's space (its local origin is the body's centre): they may
// be its children or, when the spline object is itself a moving body, objects beside it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class SpriteShapeRenderer;
class Transform;
} // namespace engine

namespace physicslevels {

class SpriteBoyd : public engine::Component {
public:
    /// How much further out a spline point goes when its first place is too close to its neighbour.
    static constexpr float splineOffset = 0.5f;
    /// Spline points closer than this to the previous one are rejected as too close together.
    static constexpr float MIN_SPACING = 0.02f;

    /// The closed spline shape that draws the body.
    engine::Ref<engine::SpriteShapeRenderer> spriteShape;
    /// The rim points, in order around the body; each carries a circle collider.
    std::vector<engine::Ref<engine::Transform>> ponints;

    void Awake() override { UpdateVerticies(); }
    void Update() override { UpdateVerticies(); }
    /// Moves the spline onto the ring as it stands now.
    void UpdateVerticies();

private:
    /// The first tangent length of a spline that has none: a third of the spacing of its points.
    void SeedTangents();
};

} // namespace physicslevels
