#include "engine/physics3d/CylinderCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btCylinderShape.h>

namespace engine {

using physics3d_detail::MarginFor;
using physics3d_detail::Usable;

using physics3d_detail::ValidAxis;

void CylinderCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CylinderCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeDirty();
}

void CylinderCollider::SetDirection(int direction) {
    if (ValidAxis(direction) != direction) {
        Log::Warning("CylinderCollider on '{}': direction {} is not 0 (x), 1 (y) or 2 (z); taking 1",
                     gameObject().name(), direction);
    }
    direction_ = ValidAxis(direction);
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CylinderCollider::BuildShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int axis = ValidAxis(direction_);
    const float across =
        axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    const float r = radius_ * across;
    const float halfHeight = height_ * s[axis] * 0.5f;
    if (!Usable(r) || !Usable(halfHeight)) {
        return nullptr;
    }
    btVector3 half(r, r, r);
    half[axis] = halfHeight;
    std::unique_ptr<btCylinderShape> shape;
    switch (axis) {
    case 0:
        shape = std::make_unique<btCylinderShapeX>(half);
        break;
    case 2:
        shape = std::make_unique<btCylinderShapeZ>(half);
        break;
    default:
        shape = std::make_unique<btCylinderShape>(half);
        break;
    }
    shape->setMargin(MarginFor(std::min(r, halfHeight)));
    return shape;
}

} // namespace engine
