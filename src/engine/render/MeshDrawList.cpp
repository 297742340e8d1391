/*
 * Collects meshes for a frame, orders them, and draws them with instancing from one shared buffer.
 * Add() records items, Prepare() sorts them and writes one instance per item in the same order,
 * and Draw() uploads the instances and issues one call per opaque group, then one per transparent
 * item. Items hold pointers, so meshes and materials must stay alive until drawing is done.
 */
#include "engine/render/MeshDrawList.h"

#include "engine/render/GlState.h"
#include "engine/render/RenderDevice.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

const Shader& ShaderFor(const RenderDevice& device, const Material& material) {
    return material.kind == EMaterialKind::Lit ? device.litShader() : device.unlitShader();
}

/// Opaque items with equal keys are drawn together.
auto GroupKey(const Material* material, const Mesh* mesh) {
    // Colour and texture offset are left out because they travel per instance: a red and a blue
    // material with the same kind, texture and mesh still share one draw call.
    return std::make_tuple(material->kind, material->texture.get(), mesh);
}

} // namespace

MeshDrawList::~MeshDrawList() {
    // The buffer is deleted only under the device generation that created it; in another context
    // the name could refer to something else.
    if (instanceBuffer_ != 0 && RenderDevice::IsCurrentGeneration(generation_)) {
        glDeleteBuffers(1, &instanceBuffer_);
    }
}

void MeshDrawList::Clear() {
    items_.clear();
}

void MeshDrawList::Add(Mesh& mesh, const Material& material, const glm::mat4& model) {
    if (mesh.indices.empty()) {
        return;
    }
    items_.push_back(Item{&mesh, &material, model, 0.0f});
    // New items have no instance data yet, so Draw() must prepare again.
    prepared_ = false;
}

void MeshDrawList::Prepare(glm::vec3 cameraPosition) {
    // Opaque first, grouped; transparent last, far to near.
    auto firstTransparent = std::stable_partition(
        items_.begin(), items_.end(), [](const Item& item) { return !item.material->transparent(); });
    // Sorting by key puts equal keys next to each other, which is what lets Draw() find groups by
    // scanning for runs. Being stable, it keeps the order of adding within a group.
    std::stable_sort(items_.begin(), firstTransparent, [](const Item& a, const Item& b) {
        return GroupKey(a.material, a.mesh) < GroupKey(b.material, b.mesh);
    });
    for (auto it = firstTransparent; it != items_.end(); ++it) {
        // Measured from the model's translation column, that is the object's origin, not from its
        // nearest surface.
        it->distance = glm::distance(glm::vec3(it->model[3]), cameraPosition);
    }
    std::stable_sort(firstTransparent, items_.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });

    instances_.clear();
    for (const Item& item : items_) {
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling: a
        // scale of (2, 1, 1) gives normals a factor of (0.5, 1, 1).
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
        // The spare fourth lanes of the normal matrix carry the material's texture offset.
        const glm::vec2 uv = item.material->textureOffset;
        instances_.push_back(Instance{item.model, glm::vec4(normal[0], uv.x), glm::vec4(normal[1], uv.y),
                                      glm::vec4(normal[2], 0.0f), item.material->colour});
    }
    // instances_[i] now belongs to items_[i]; Draw() relies on that when it passes item indexes as
    // instance offsets, so nothing may reorder the items after this.
    opaqueCount_ = static_cast<std::size_t>(firstTransparent - items_.begin());
    prepared_ = true;
}

void MeshDrawList::Draw(const glm::mat4& viewProjection, const DirectionalLight& light,
                        glm::vec3 cameraPosition) {
    RenderDevice* device = RenderDevice::Current();
    if (device == nullptr || items_.empty()) {
        return;
    }
    // After a change of generation the old name is dropped without deleting it, since it belonged
    // to the previous context.
    if (instanceBuffer_ == 0 || generation_ != device->generation()) {
        glGenBuffers(1, &instanceBuffer_);
        instanceBytes_ = 0;
        generation_ = device->generation();
    }
    // Preparation is skipped while no item was added since the last one, so the transparent order
    // keeps the camera position it was sorted for.
    if (!prepared_) {
        Prepare(cameraPosition);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = instances_.size() * sizeof(Instance);
    // The size never shrinks within a generation: 10 instances after a frame of 100 still allocate
    // room for 100.
    instanceBytes_ = std::max(bytes, instanceBytes_);
    // Passing null asks for fresh storage, so the driver need not wait for earlier draws that
    // still read the old contents. The real data follows in the next call.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view mirrors z (the world is shown left-handed, +x right of a camera looking along +z), which
    // turns faces that are counter-clockwise seen from outside into clockwise ones on screen.
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const std::size_t opaqueEnd = opaqueCount_;
    std::size_t start = 0;
    // Each pass takes the longest run of equal keys: keys A, A, B give one draw of two instances
    // from 0 and one draw of one instance from 2.
    while (start < opaqueEnd) {
        std::size_t end = start + 1;
        const auto key = GroupKey(items_[start].material, items_[start].mesh);
        while (end < opaqueEnd && GroupKey(items_[end].material, items_[end].mesh) == key) {
            ++end;
        }
        DrawGroup(items_[start], static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start),
                  light, viewProjection);
        start = end;
    }
    if (opaqueEnd < items_.size()) {
        glEnable(GL_BLEND);
        // Alpha uses GL_ONE for the source so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5
        // * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are still tested against the opaque depth but do not write their
        // own, so they cannot hide one another.
        glDepthMask(GL_FALSE);
        for (std::size_t i = opaqueEnd; i < items_.size(); ++i) {
            DrawGroup(items_[i], static_cast<std::uint32_t>(i), 1, light, viewProjection);
        }
        // Depth writes are turned back on because the mask also governs clearing the depth buffer.
        glDepthMask(GL_TRUE);
    }
    // Unbinding keeps later attribute or index buffer calls from altering the last mesh's vertex
    // array.
    glBindVertexArray(0);
}

// Draws count instances starting at firstInstance. Kind, texture and mesh are taken from the first
// item, which is valid because the group shares them. Draw() has already checked that a device is
// current.
void MeshDrawList::DrawGroup(const Item& first, std::uint32_t firstInstance, std::uint32_t count,
                             const DirectionalLight& light, const glm::mat4& viewProjection) {
    const RenderDevice& device = *RenderDevice::Current();
    const Material& material = *first.material;
    const Shader& shader = ShaderFor(device, material);
    // Uniform calls act on the program in use, so this has to come before them.
    shader.Use();
    glUniformMatrix4fv(shader.Location("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(shader.Location("u_texture"), 0);
    glUniform1f(shader.Location("u_useTexture"), material.texture ? 1.0f : 0.0f);
    if (material.kind == EMaterialKind::Lit) {
        // A zero vector cannot be normalised, so such a light shines straight down instead.
        const glm::vec3 direction = glm::length(light.direction) > 0.0f ? glm::normalize(light.direction)
                                                                        : glm::vec3(0.0f, -1.0f, 0.0f);
        glUniform3fv(shader.Location("u_lightDirection"), 1, glm::value_ptr(direction));
        glUniform3fv(shader.Location("u_lightColour"), 1, glm::value_ptr(light.colour));
        glUniform3fv(shader.Location("u_ambient"), 1, glm::value_ptr(light.ambient));
    }
    if (material.texture) {
        material.texture->Bind(0);
    }
    // Must come before the attribute setup below, which is recorded in the vertex array bound
    // here. It may also leave the mesh's own vertex buffer bound, so the instance buffer has to be
    // bound again afterwards.
    first.mesh->Bind();
    // Per-instance attributes read this group's slice of the instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    // The group's start is applied as a byte offset in the attribute pointers, so they are set
    // again for each group even when the mesh is the same.
    const std::size_t base = static_cast<std::size_t>(firstInstance) * sizeof(Instance);
    // A matrix attribute takes one location per column, here 3 to 6, after the mesh's own 0 to 2.
    // The offsets assume the model matrix is the first member of Instance.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(3 + column, 1);
    }
    for (GLuint column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(7 + column);
        glVertexAttribPointer(
            7 + column, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(base + offsetof(Instance, normal0) + column * sizeof(glm::vec4)));
        glVertexAttribDivisor(7 + column, 1);
    }
    glEnableVertexAttribArray(10);
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, colour)));
    glVertexAttribDivisor(10, 1);
    GlState::DrawTrianglesInstanced(static_cast<std::uint32_t>(first.mesh->indices.size()), count);
}

} // namespace engine
