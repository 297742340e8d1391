#pragma once
// AxialCollider: the base of the round shapes laid along one local axis (`direction` 0 = x, 1 = y, 2 = z):
// a `radius` across the axis and a full `height` along it. The radius scales with the larger of the two
// other axes of the object's scale, the height with the axis's own.
#include "engine/physics3d/Collider.h"

namespace engine {

class AxialCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    /// 0, 1 or 2; other values are taken as 1.
    void SetDirection(int direction);

protected:
    AxialCollider(const char* typeName, float radius, float height, int direction)
        : typeName_(typeName), radius_(radius), height_(height), direction_(direction) {}

    /// The axis the shape lies along, always 0, 1 or 2.
    int Axis() const;
    /// The radius under `scale`.
    float ScaledRadius(const glm::vec3& scale) const;
    /// The height under `scale`.
    float ScaledHeight(const glm::vec3& scale) const;

private:
    const char* typeName_; // names the shape in warnings
    float radius_;
    float height_;
    int direction_;
};

} // namespace engine
