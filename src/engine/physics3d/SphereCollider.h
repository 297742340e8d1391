#pragma once
// SphereCollider: a sphere; a non-uniform scale takes the largest axis.
#include "engine/physics3d/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;

private:
    float radius_;
};

} // namespace engine
