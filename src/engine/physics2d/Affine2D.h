#pragma once
// Affine2D: a 2D affine map (linear part in two columns plus a translation). Colliders use it to carry their
// shape from their own local space into the frame of the body that carries their fixtures, which folds
// offset, scale and the collider's pose relative to an ancestor's rigidbody into one map.
#include <glm/glm.hpp>

#include <cmath>

namespace engine {

struct Affine2D {
    /// Image of the local x axis.
    glm::vec2 c0{1, 0};
    /// Image of the local y axis.
    glm::vec2 c1{0, 1};
    /// Image of the origin.
    glm::vec2 t{0, 0};

    /// The x-y part of a 3D world matrix (rotation about z, scale in x and y, translation in x and y).
    static Affine2D FromMatrix(const glm::mat4& m) {
        return {{m[0][0], m[0][1]}, {m[1][0], m[1][1]}, {m[3][0], m[3][1]}};
    }
    /// A rigid pose: rotation by `radians`, then translation.
    static Affine2D Pose(const glm::vec2& position, float radians) {
        const float c = std::cos(radians), s = std::sin(radians);
        return {{c, s}, {-s, c}, position};
    }

    glm::vec2 Apply(const glm::vec2& p) const { return c0 * p.x + c1 * p.y + t; }
    /// The larger stretch of the two axes: a circle's radius scales by it.
    float MaxAxisScale() const { return std::max(glm::length(c0), glm::length(c1)); }
    /// Twice the signed area of the unit square's image; negative when the map mirrors.
    float Determinant() const { return c0.x * c1.y - c0.y * c1.x; }

    /// The inverse of a rigid pose (valid only for maps built by Pose).
    Affine2D InversePose() const {
        const glm::vec2 ic0{c0.x, c1.x}, ic1{c0.y, c1.y};
        return {ic0, ic1, -(ic0 * t.x + ic1 * t.y)};
    }
    /// This map after `first`: (this ∘ first)(p) = this(first(p)).
    Affine2D After(const Affine2D& first) const {
        return {c0 * first.c0.x + c1 * first.c0.y, c0 * first.c1.x + c1 * first.c1.y, Apply(first.t)};
    }
    bool NearlyEquals(const Affine2D& o, float eps = 1e-5f) const {
        const auto near = [eps](glm::vec2 a, glm::vec2 b) {
            return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps;
        };
        return near(c0, o.c0) && near(c1, o.c1) && near(t, o.t);
    }
};

} // namespace engine
