/*
 * Builds a Bullet cylinder along the collider's axis from the scaled radius and height.
 */
#include "engine/physics3d/CylinderCollider.h"

#include "engine/physics3d/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include <algorithm>

namespace engine {

using physics3d_detail::MarginFor;
using physics3d_detail::Usable;

std::unique_ptr<btCollisionShape> CylinderCollider::BuildShape(const glm::vec3& scale) const {
    const int axis = Axis();
    const float r = ScaledRadius(scale);
    const float halfHeight = ScaledHeight(scale) * 0.5f;
    if (!Usable(r) || !Usable(halfHeight)) {
        return nullptr;
    }
    // Bullet takes half extents per axis: radius 0.5 and height 2 along x give (1, 0.5, 0.5).
    btVector3 half(r, r, r);
    half[axis] = halfHeight;
    std::unique_ptr<btCylinderShape> shape;
    // The class fixes which axis is the round one's centre line, so it must match the slot that
    // received halfHeight.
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
    // A thin disc is limited by its height: a half height of 0.1 gives a margin of 0.02.
    shape->setMargin(MarginFor(std::min(r, halfHeight)));
    return shape;
}

} // namespace engine
