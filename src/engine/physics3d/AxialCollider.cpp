/*
 * Keeps the radius, height and axis that round shapes share, and gives derived shapes these sizes
 * under the object's scale. Setters only mark the shape dirty; the sizes are worked out when a
 * shape is built.
 */
#include "engine/physics3d/AxialCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/BulletConvert.h"

#include <algorithm>

namespace engine {

using physics3d_detail::ValidAxis;

void AxialCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void AxialCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeDirty();
}

void AxialCollider::SetDirection(int direction) {
    if (ValidAxis(direction) != direction) {
        Log::Warning("{} on '{}': direction {} is not 0 (x), 1 (y) or 2 (z); taking 1", typeName_,
                     gameObject().name(), direction);
    }
    direction_ = ValidAxis(direction);
    MarkShapeDirty();
}

int AxialCollider::Axis() const {
    // The constructor stores its direction unchecked, so the axis is validated again here before
    // it indexes a scale.
    return ValidAxis(direction_);
}

float AxialCollider::ScaledRadius(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int axis = Axis();
    // For axis 1 and scale (2, 1, -3), the larger of 2 and 3 is taken, so a radius of 0.5 becomes
    // 1.5.
    const float across =
        axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    return radius_ * across;
}

float AxialCollider::ScaledHeight(const glm::vec3& scale) const {
    return height_ * std::abs(scale[Axis()]);
}

} // namespace engine
