#pragma once
// MeshDrawList: the meshes one camera draws this frame. Opaque items are grouped by shader, texture and
// mesh and each group is one instanced draw call (per-instance model matrix and colour); transparent items
// follow, far to near, with blending and without depth writes.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class MeshDrawList {
public:
    MeshDrawList() = default;
    ~MeshDrawList();
    MeshDrawList(const MeshDrawList&) = delete;
    MeshDrawList& operator=(const MeshDrawList&) = delete;

    /// Empties the list, keeping its memory.
    void Clear();
    /// Queues a mesh; both must stay alive until Draw.
    void Add(Mesh& mesh, const Material& material, const glm::mat4& model);
    /// Orders the items and builds their instance data (pure CPU; Draw does it when not done).
    void Prepare(glm::vec3 cameraPosition);
    /// Issues the draws (needs a RenderDevice): depth test and writes on, back faces culled.
    void Draw(const glm::mat4& viewProjection, const DirectionalLight& light, glm::vec3 cameraPosition);

    std::size_t size() const { return items_.size(); }

private:
    struct Item {
        Mesh* mesh = nullptr;
        const Material* material = nullptr;
        glm::mat4 model{1.0f};
        float distance = 0.0f;
    };
    /// Per-instance attributes: the model matrix, its normal matrix (inverse transpose, computed here
    /// once per instance instead of per vertex) and the colour.
    struct Instance {
        glm::mat4 model;
        glm::vec4 normal0;
        glm::vec4 normal1;
        glm::vec4 normal2;
        glm::vec4 colour;
    };

    void DrawGroup(const Item& first, std::uint32_t firstInstance, std::uint32_t count,
                   const DirectionalLight& light, const glm::mat4& viewProjection);

    std::vector<Item> items_;
    std::vector<Instance> instances_;
    unsigned instanceBuffer_ = 0;
    std::size_t instanceBytes_ = 0;
    std::uint64_t generation_ = 0;
    std::size_t opaqueCount_ = 0;
    bool prepared_ = false;
};

} // namespace engine
