/*
 * Stores a box's full edge lengths and builds a Bullet box from them, scaled and halved.
 */
#include "engine/physics3d/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace engine {

using physics3d_detail::MarginFor;
using physics3d_detail::Usable;

void BoxCollider::SetSize(const glm::vec3& size) {
    // Written as a negated test so that NaN, which fails every comparison, is reported too. The
    // size is stored even after a warning.
    if (!(size.x >= 0 && size.y >= 0 && size.z >= 0)) {
        Log::Warning("BoxCollider on '{}': size ({}, {}, {}) has a negative or NaN side; give sizes of 0 or "
                     "more and mirror the object with a negative transform scale instead",
                     gameObject().name(), size.x, size.y, size.z);
    }
    size_ = size;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale) const {
    // Size (1, 2, 4) under scale (-2, 1, 1) gives half extents (1, 1, 2); mirroring does not
    // change a box.
    const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    // One flat or non-finite side is enough to leave the collider without a shape.
    if (!Usable(half.x) || !Usable(half.y) || !Usable(half.z)) {
        return nullptr;
    }
    // The margin follows the thinnest side: a half extent of 0.1 gives 0.02, and from 0.2 upwards
    // it stays at 0.04.
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // btBoxShape keeps its extents when the margin changes: it takes the margin out of them itself.
    shape->setMargin(MarginFor(std::min({half.x, half.y, half.z})));
    return shape;
}

} // namespace engine
