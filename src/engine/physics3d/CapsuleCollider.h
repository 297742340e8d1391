#pragma once
// CapsuleCollider: a capsule along one local axis whose `height` is the full length, caps included.
#include "engine/physics3d/AxialCollider.h"

namespace engine {

class CapsuleCollider : public AxialCollider {
public:
    CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1)
        : AxialCollider("CapsuleCollider", radius, height, direction) {}

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
};

} // namespace engine
