#pragma once
// CapsuleCollider: a capsule along one local axis (`direction` 0 = x, 1 = y, 2 = z) whose `height` is the
// full length, caps included; the radius scales with the larger of the two other axes.
#include "engine/physics3d/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1)
        : radius_(radius), height_(height), direction_(direction) {}
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    /// 0, 1 or 2; other values are taken as 1.
    void SetDirection(int direction);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;

private:
    float radius_;
    float height_;
    int direction_;
};

} // namespace engine
