#pragma once
// BulletConvert: conversions between GLM and Bullet values, and the rules shared by the collider shapes.
// Internal to the 3D physics library.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine::physics3d_detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(const glm::vec3& p, const glm::quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A usable size: finite and above a tiny floor, so Bullet never builds a degenerate shape.
inline bool Usable(float v) {
    return std::isfinite(v) && v > 1e-6f;
}

/// A shape's axis: 0 (x), 1 (y) or 2 (z); anything else is taken as y.
inline int ValidAxis(int direction) {
    return direction >= 0 && direction <= 2 ? direction : 1;
}

/// Bullet keeps its collision margin inside convex shapes; small shapes need a smaller one.
inline float MarginFor(float smallestHalfExtent) {
    return std::min(0.04f, smallestHalfExtent * 0.2f);
}

} // namespace engine::physics3d_detail
