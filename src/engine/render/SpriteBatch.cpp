/*
 * Collects quads, ready-made triangles and glyphs in one vertex and one index array, divided into
 * runs that need at most one texture each, and draws them with the device's sprite shader. Add and
 * AddTriangles append geometry and let OpenRun extend or start a run; AddText feeds Add one quad
 * per visible glyph. Draw creates its GL objects on first use, uploads both arrays whole and
 * issues one call per run. It leaves the lists intact, so they can be drawn again until Clear. The
 * GL names are valid for one device generation only.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/GlState.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

std::uint8_t TextureMode(const Texture* texture) {
    if (texture == nullptr) {
        return 0;
    }
    return texture->format() == ETextureFormat::R8 ? 2 : 1;
}

void GrowBuffer(GLenum target, GLuint buffer, std::size_t bytes, std::size_t& capacity, const void* data) {
    glBindBuffer(target, buffer);
    // Capacity never shrinks: after a frame of 1000 bytes, one of 400 still allocates 1000 and
    // uploads 400.
    capacity = std::max(bytes, capacity);
    // Orphaning lets the driver hand out fresh storage instead of waiting for the previous frame's draws.
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

} // namespace

SpriteBatch::~SpriteBatch() {
    ReleaseGpu();
}

void SpriteBatch::ReleaseGpu() {
    if (vao_ != 0 && RenderDevice::IsCurrentGeneration(deviceGeneration_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
    // Names are forgotten even when they were not deleted: a context that is gone took its objects
    // along.
    vao_ = vbo_ = ibo_ = 0;
    vboBytes_ = iboBytes_ = 0;
    deviceGeneration_ = 0;
}

void SpriteBatch::Clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

std::uint32_t SpriteBatch::PackColour(glm::vec4 colour) {
    // Adding 0.5 makes the truncating casts round to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    // Clamping first keeps each channel within its own 8 bits.
    const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return static_cast<std::uint32_t>(c.r) | (static_cast<std::uint32_t>(c.g) << 8) |
           (static_cast<std::uint32_t>(c.b) << 16) | (static_cast<std::uint32_t>(c.a) << 24);
}

// Must run before the caller appends its indices, since a new run starts at the current index
// count. A run that began untextured adopts the first texture it meets: quads with none, A, none,
// B give a run of 18 indices with A and one of 6 with B, starting at index 18.
void SpriteBatch::OpenRun(const Texture* texture, std::uint32_t indexCount) {
    // A run without a texture accepts any texture; a textured run accepts only its own or none.
    if (!runs_.empty()) {
        Run& last = runs_.back();
        if (texture == nullptr || last.texture == nullptr || last.texture == texture) {
            if (last.texture == nullptr) {
                last.texture = texture;
            }
            last.indexCount += indexCount;
            return;
        }
    }
    runs_.push_back(Run{texture, static_cast<std::uint32_t>(indices_.size()), indexCount});
}

void SpriteBatch::Add(const SpriteQuad& quad) {
    // A flip negates the half axis, so corners swap sides and carry their uv and local coordinates
    // along. A single flip also reverses the winding, which is why Draw turns culling off.
    const glm::vec3 hx = quad.flipX ? -quad.halfX : quad.halfX;
    const glm::vec3 hy = quad.flipY ? -quad.halfY : quad.halfY;
    const std::uint32_t colour = PackColour(quad.colour);
    const glm::u8vec4 kinds{static_cast<std::uint8_t>(quad.shape), TextureMode(quad.texture),
                            static_cast<std::uint8_t>(quad.fill), quad.fillClockwise ? 1 : 0};
    const glm::vec3 params{quad.radius, quad.fillAmount, quad.fillStart};
    const glm::vec2 h = quad.shapeHalfSize;
    const glm::vec4& uv = quad.uvRect;
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.resize(vertices_.size() + 4);
    // This pointer holds only until vertices_ grows again; OpenRun below does not touch that
    // array.
    SpriteVertex* v = &vertices_[base];
    // Corners counter-clockwise from bottom left; uv v0 is the top of the picture.
    v[0] = {quad.center - hx - hy, colour, {uv.x, uv.w}, {-h.x, -h.y, h.x, h.y}, kinds, params};
    v[1] = {quad.center + hx - hy, colour, {uv.z, uv.w}, {h.x, -h.y, h.x, h.y}, kinds, params};
    v[2] = {quad.center + hx + hy, colour, {uv.z, uv.y}, {h.x, h.y, h.x, h.y}, kinds, params};
    v[3] = {quad.center - hx + hy, colour, {uv.x, uv.y}, {-h.x, h.y, h.x, h.y}, kinds, params};
    OpenRun(quad.texture, 6);
    const std::size_t first = indices_.size();
    indices_.resize(first + 6);
    std::uint32_t* index = &indices_[first];
    index[0] = base;
    index[1] = base + 1;
    index[2] = base + 2;
    index[3] = base;
    index[4] = base + 2;
    index[5] = base + 3;
}

void SpriteBatch::AddTriangles(std::span<const SpriteVertex> vertices, std::span<const std::uint32_t> indices,
                               const Texture* texture) {
    // Without indices nothing is added, not even the vertices, so no empty run arises.
    if (indices.empty()) {
        return;
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    OpenRun(texture, static_cast<std::uint32_t>(indices.size()));
    for (std::uint32_t index : indices) {
        // Incoming indices count from the start of the given vertices: with 8 vertices already in
        // the batch, index 2 becomes 10. Each must be below vertices.size().
        indices_.push_back(base + index);
    }
}

void SpriteBatch::AddText(const TextLayout& layout, GlyphAtlas& atlas, glm::vec3 origin, glm::vec3 pixelX,
                          glm::vec3 pixelY, glm::vec4 colour) {
    // Rasterise what is missing first, so the texture is uploaded once for the whole text.
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs()) {
        atlas.Find(layout.pixelSize(), placed.codepoint);
    }
    SpriteQuad quad;
    quad.colour = colour;
    quad.shape = ESpriteShape::Rect;
    quad.texture = atlas.texture();
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs()) {
        const GlyphAtlas::Entry* entry = atlas.Find(layout.pixelSize(), placed.codepoint);
        if (entry == nullptr || entry->width == 0) {
            continue; // blanks and glyphs the font lacks draw nothing
        }
        const float w = static_cast<float>(entry->width) * 0.5f;
        const float h = static_cast<float>(entry->height) * 0.5f;
        // Centre of the glyph's bitmap in layout pixels: x 10, offset 1 and width 8 give w = 4 and
        // cx = 15, so the quad spans 11 to 19.
        const float cx = placed.x + static_cast<float>(entry->offsetX) + w;
        const float cy = placed.y + static_cast<float>(entry->offsetY) + h;
        quad.center = origin + pixelX * cx + pixelY * cy;
        quad.halfX = pixelX * w;
        quad.halfY = -pixelY * h; // pixelY points down, halfY points up
        quad.shapeHalfSize = {w, h};
        quad.uvRect = entry->uv;
        Add(quad);
    }
}

void SpriteBatch::Draw(const glm::mat4& viewProjection) {
    RenderDevice* device = RenderDevice::Current();
    if (device == nullptr || indices_.empty()) {
        return;
    }
    if (vao_ != 0 && !RenderDevice::IsCurrentGeneration(deviceGeneration_)) {
        vao_ = vbo_ = ibo_ = 0; // made under a context that is gone: its names mean nothing now
        vboBytes_ = iboBytes_ = 0;
    }
    // The vertex array object records the attribute setup, so this is done once per device
    // generation. Each attribute pointer refers to the buffer bound to GL_ARRAY_BUFFER at that
    // moment, so vbo_ has to be bound first.
    if (vao_ == 0) {
        deviceGeneration_ = device->generation();
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
        auto attribute = [stride](GLuint location, GLint size, GLenum type, GLboolean normalised,
                                  std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, type, normalised, stride,
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, position));
        // Normalised, so bytes 0 to 255 reach the shader as 0 to 1; the kinds below are not, so
        // that 2 arrives as 2.0.
        attribute(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(SpriteVertex, colour));
        attribute(2, 2, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, uv));
        attribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, local));
        attribute(4, 4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(SpriteVertex, kinds));
        attribute(5, 3, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, params));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    }
    // Has to precede the uploads: the element buffer binding is part of the bound vertex array,
    // and GrowBuffer binds ibo_.
    glBindVertexArray(vao_);
    GrowBuffer(GL_ARRAY_BUFFER, vbo_, vertices_.size() * sizeof(SpriteVertex), vboBytes_, vertices_.data());
    GrowBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_, indices_.size() * sizeof(std::uint32_t), iboBytes_,
               indices_.data());

    const Shader& shader = device->spriteShader();
    shader.Use();
    glUniformMatrix4fv(shader.Location("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(shader.Location("u_texture"), 0);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE for the source so that coverage accumulates: 0.5 over an opaque target
    // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    for (const Run& run : runs_) {
        // A run still without a texture never took in textured work, so whatever is bound can
        // stay.
        if (run.texture != nullptr) {
            run.texture->Bind(0);
        }
        GlState::DrawTriangles(run.indexCount, run.firstIndex);
    }
    // Unbinding keeps later element buffer binds elsewhere from being recorded in this vertex
    // array.
    glBindVertexArray(0);
}

} // namespace engine
