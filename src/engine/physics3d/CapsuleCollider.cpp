#include "engine/physics3d/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace engine {

using physics3d_detail::ValidAxis;

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int direction) {
    if (ValidAxis(direction) != direction) {
        Log::Warning("CapsuleCollider on '{}': direction {} is not 0 (x), 1 (y) or 2 (z); taking 1",
                     gameObject().name(), direction);
    }
    direction_ = ValidAxis(direction);
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int axis = ValidAxis(direction_);
    const float across =
        axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    const float r = radius_ * across;
    // The height includes the caps; a height below two radii leaves a sphere.
    const float cylinder = std::max(height_ * s[axis] - 2.0f * r, 0.0f);
    if (!physics3d_detail::Usable(r)) {
        return nullptr;
    }
    switch (axis) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

} // namespace engine
