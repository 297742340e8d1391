/*
 * Builds a Bullet sphere from the radius and the object's scale, and marks the shape dirty when
 * the radius changes.
 */
#include "engine/physics3d/SphereCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    // Written as a negated comparison so that NaN is reported as well.
    if (!(radius >= 0)) {
        Log::Warning("SphereCollider on '{}': radius {} is negative or NaN; give a radius of 0 or more",
                     gameObject().name(), radius);
    }
    radius_ = radius;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    // Mirrored axes count by their size: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const float r = radius_ * std::max({s.x, s.y, s.z});
    if (!physics3d_detail::Usable(r)) {
        return nullptr;
    }
    return std::make_unique<btSphereShape>(r); // a sphere's margin is its radius: nothing to adjust
}

} // namespace engine
