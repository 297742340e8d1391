#pragma once
// MeshCollider: a static triangle mesh (furniture, room shells) in its object's local space. It collides
// only as a static collider: on a moving rigidbody it builds nothing and says so once.
#include "engine/physics3d/Collider.h"

#include <vector>

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    /// Three indices per triangle; triangles naming a vertex that does not exist are left out.
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    /// The number of triangles the last build kept.
    int triangleCount() const { return builtTriangles_; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
    bool staticOnly() const override { return true; }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    mutable int builtTriangles_ = 0;
};

} // namespace engine
