#pragma once
// Conversions between the engine's glm vectors and Box2D's, and the 2D pose of a transform.
// Internal to physics2d: game code never sees Box2D types.
#include "engine/core/Transform.h"

#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include <cmath>
#include <vector>

namespace engine::physics2d_detail {

inline b2Vec2 ToB2(const glm::vec2& v) {
    return {v.x, v.y};
}
inline glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

/// The rotation about z, in radians, of a world rotation: the angle of its rotated x axis in the x-y plane,
/// so an object tilted about x or y still gets the angle it shows in 2D.
inline float AngleAboutZ(const glm::quat& q) {
    const glm::vec3 right = q * glm::vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

/// A rotation of `radians` about the z axis.
inline glm::quat RotationAboutZ(float radians) {
    return glm::angleAxis(radians, glm::vec3(0, 0, 1));
}

/// The exact world box around some fixtures (Box2D's own fixture boxes are enlarged); fixtures must not be
/// empty.
inline b2AABB FixturesBounds(const std::vector<b2Fixture*>& fixtures) {
    b2AABB box;
    box.lowerBound.Set(INFINITY, INFINITY);
    box.upperBound.Set(-INFINITY, -INFINITY);
    for (const b2Fixture* f : fixtures) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB child;
            f->GetShape()->ComputeAABB(&child, f->GetBody()->GetTransform(), i);
            box.Combine(child);
        }
    }
    return box;
}

} // namespace engine::physics2d_detail
