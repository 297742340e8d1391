#pragma once
// CylinderCollider: a cylinder along one local axis of full `height`.
#include "engine/physics3d/AxialCollider.h"

namespace engine {

class CylinderCollider : public AxialCollider {
public:
    CylinderCollider(float radius = 0.5f, float height = 2.0f, int direction = 1)
        : AxialCollider("CylinderCollider", radius, height, direction) {}

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
};

} // namespace engine
