#pragma once
// BoxCollider: a box of `size` (full edge lengths) in its object's local space.
#include "engine/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f)) : size_(size) {}
    glm::vec3 size() const { return size_; }
    void SetSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;

private:
    glm::vec3 size_;
};

} // namespace engine
