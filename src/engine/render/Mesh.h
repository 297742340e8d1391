#pragma once
// Mesh: indexed triangles with normals and texture coordinates. The vertex data lives on the CPU (meshes
// are generated, and headless runs never need the GPU); the GPU copy is made on first draw and redone
// after MarkChanged.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MeshVertex {
    /// Position in the mesh's local space.
    glm::vec3 position{0.0f};
    /// Unit outward normal.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// Texture coordinate, v = 0 at the top of the picture.
    glm::vec2 uv{0.0f};
};

class Mesh {
public:
    /// An empty mesh named for diagnostics.
    explicit Mesh(std::string name = "mesh");
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Triangles as index triples into vertices; outward faces wind counter-clockwise seen from outside.
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Says the vertex data changed so the GPU copy is rebuilt before the next draw.
    void MarkChanged() {
        uploadedRevision_ = 0;
        ++revision_;
    }
    /// Binds the vertex array, uploading first when needed. Requires a current RenderDevice.
    void Bind();
    /// Axis-aligned bounds of the vertex positions (zero for an empty mesh).
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;

    /// The name given at creation, for diagnostics.
    const std::string& name() const { return name_; }
    /// Number of triangles.
    std::size_t triangleCount() const { return indices.size() / 3; }
    /// The GL vertex array of the last upload, 0 before the first.
    unsigned vertexArray() const { return vao_; }

private:
    void Release();

    std::string name_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t revision_ = 1;
    std::uint64_t uploadedRevision_ = 0;
};

} // namespace engine
