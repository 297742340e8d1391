#include "engine/physics3d/CapsuleCollider.h"

#include "engine/physics3d/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale) const {
    const float r = ScaledRadius(scale);
    // The height includes the caps; a height below two radii leaves a sphere.
    const float cylinder = std::max(ScaledHeight(scale) - 2.0f * r, 0.0f);
    if (!physics3d_detail::Usable(r)) {
        return nullptr;
    }
    switch (Axis()) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

} // namespace engine
