/*
 * Keeps the GL copy of a mesh in step with its CPU vertices. Bind() creates the GL objects on
 * first use or after the device generation changes, and uploads when the revision differs from the
 * uploaded one. Code that edits the vertices or indices after an upload has to call MarkChanged(),
 * or the old data stays in use.
 */
#include "engine/render/Mesh.h"

#include "engine/render/RenderDevice.h"

#include <epoxy/gl.h>
#include <glm/common.hpp>

#include <cstddef>

namespace engine {

Mesh::Mesh(std::string name) : name_(std::move(name)) {}

Mesh::~Mesh() {
    Release();
}

void Mesh::Release() {
    // GL names mean something only in the context that made them; under another generation the
    // same numbers could belong to other objects, so they are just forgotten.
    if (vao_ != 0 && RenderDevice::IsCurrentGeneration(generation_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
    vao_ = vbo_ = ibo_ = 0;
    generation_ = 0;
}

void Mesh::Bind() {
    RenderDevice* device = RenderDevice::Current();
    if (device == nullptr) {
        return;
    }
    if (vao_ != 0 && generation_ != device->generation()) {
        vao_ = vbo_ = ibo_ = 0; // names of a context that is gone
        // The fresh buffers will be empty, so this forces an upload even though the data itself
        // did not change.
        uploadedRevision_ = 0;
    }
    if (vao_ == 0) {
        generation_ = device->generation();
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
        // The vertex array records this binding, which is why it is made while vao_ is bound and
        // why later binds need not repeat it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    }
    glBindVertexArray(vao_);
    if (uploadedRevision_ != revision_) {
        // The array buffer binding is not part of the vertex array, so it is set again here. The
        // index upload below reaches ibo_ through the vertex array just bound.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        uploadedRevision_ = revision_;
    }
}

glm::vec3 Mesh::BoundsMin() const {
    if (vertices.empty()) {
        return glm::vec3(0.0f);
    }
    // Starts from a real vertex rather than zero, otherwise a mesh spanning 2 to 5 would report a
    // minimum of 0.
    glm::vec3 low = vertices.front().position;
    for (const MeshVertex& v : vertices) {
        low = glm::min(low, v.position);
    }
    return low;
}

glm::vec3 Mesh::BoundsMax() const {
    if (vertices.empty()) {
        return glm::vec3(0.0f);
    }
    glm::vec3 high = vertices.front().position;
    for (const MeshVertex& v : vertices) {
        high = glm::max(high, v.position);
    }
    return high;
}

} // namespace engine
