/*
 * Copies an indexed triangle list into a Bullet triangle mesh with the object's scale applied, and
 * wraps it in a static collision shape. Unusable triangles are dropped one by one, and a mesh with
 * none left yields no shape.
 */
#include "engine/physics3d/MeshCollider.h"

#include "engine/physics3d/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

namespace engine {

namespace {
/// The triangles must outlive the shape that points at them: the shape owns them here.
struct OwnedTriangles {
    std::unique_ptr<btTriangleMesh> triangles;
};
// The order of the bases matters: OwnedTriangles is constructed first and destroyed last, so the
// pointer given to the Bullet base is valid for that base's whole life.
class OwnedMeshShape final : private OwnedTriangles, public btBvhTriangleMeshShape {
public:
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : OwnedTriangles{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};
} // namespace

MeshCollider::MeshCollider(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec3& scale) const {
    // The flags ask for 32-bit indices and three-component vertices.
    auto mesh = std::make_unique<btTriangleMesh>(true, false);
    int kept = 0;
    // One or two leftover indices at the end are ignored: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) {
            continue;
        }
        const glm::vec3 pa = vertices_[a] * scale, pb = vertices_[b] * scale, pc = vertices_[c] * scale;
        // The cross product's length is twice the triangle's area. The negated test also drops
        // triangles with NaN corners.
        if (!(glm::length(glm::cross(pb - pa, pc - pa)) > 1e-12f)) {
            continue; // a degenerate triangle has no normal to push along
        }
        mesh->addTriangle(physics3d_detail::ToBt(pa), physics3d_detail::ToBt(pb), physics3d_detail::ToBt(pc));
        ++kept;
    }
    // Recorded before the empty check, so triangleCount() reports 0 after a build that gave no
    // shape.
    builtTriangles_ = kept;
    if (kept == 0) {
        return nullptr;
    }
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

} // namespace engine
