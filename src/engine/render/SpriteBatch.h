#pragma once
// SpriteBatch: a list of textured, signed-distance-shaped triangles drawn in submission order.
// Consecutive work that needs the same texture (or none) shares one draw call: untextured shapes join
// whatever texture the current run uses, so sprites, UI shapes and text of one atlas interleave freely.
// Building is pure CPU (usable headless and measurable); Draw needs a current RenderDevice.
#include "engine/render/SpriteQuad.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class GlyphAtlas;
class TextLayout;

/// The vertex layout of the sprite shader (attribute locations 0..5 in BuiltinShaders), 56 bytes.
/// The default vertex is a plain untextured triangle corner (shape Rect, no fill).
struct SpriteVertex {
    glm::vec3 position{0.0f};
    /// RGBA8, red in the lowest byte.
    std::uint32_t colour = 0xffffffffu;
    glm::vec2 uv{0.0f};
    /// xy: position in shape units from the shape's centre; zw: the shape's half size.
    glm::vec4 local{0.0f};
    /// ESpriteShape, texture mode (0 none, 1 colour, 2 coverage), ESpriteFill, 1 clockwise / 0 not.
    glm::u8vec4 kinds{0, 0, 0, 1};
    /// Radius or thickness, fill amount, fill start.
    glm::vec3 params{0.0f, 1.0f, 0.0f};
};
static_assert(sizeof(SpriteVertex) == 56,
              "the sprite shader's attribute offsets assume a packed 56-byte vertex");

class SpriteBatch {
public:
    /// A run of indices drawn with one texture (null: no texture needed) in one call.
    struct Run {
        const class Texture* texture = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    /// Empties the list, keeping its memory.
    void Clear();
    /// Appends one quad.
    void Add(const SpriteQuad& quad);
    /// Appends triangles built elsewhere (lines, polygons, particles); indices refer to `vertices`.
    void AddTriangles(std::span<const SpriteVertex> vertices, std::span<const std::uint32_t> indices,
                      const Texture* texture = nullptr);
    /// Appends a laid-out text. `origin` is the layout box's top-left corner; `pixelX` / `pixelY` are the
    /// batch-space vectors of one layout pixel to the right and one downwards. Missing glyphs are
    /// rasterised into the atlas once; glyphs already there cost a lookup.
    void AddText(const TextLayout& layout, GlyphAtlas& atlas, glm::vec3 origin, glm::vec3 pixelX,
                 glm::vec3 pixelY, glm::vec4 colour);

    /// Uploads the vertices and issues one draw call per run. Blending on, depth writes left to the caller.
    void Draw(const glm::mat4& viewProjection);

    /// The draw calls Draw will issue, in order.
    const std::vector<Run>& runs() const { return runs_; }
    /// Every vertex appended since Clear.
    const std::vector<SpriteVertex>& vertices() const { return vertices_; }
    /// Triangles appended since Clear.
    std::size_t triangleCount() const { return indices_.size() / 3; }
    /// True when nothing was appended since Clear.
    bool empty() const { return indices_.empty(); }

    /// Packs a 0..1 colour into the vertex format.
    static std::uint32_t PackColour(glm::vec4 colour);

private:
    void OpenRun(const Texture* texture, std::uint32_t indexCount);
    void ReleaseGpu();

    std::vector<SpriteVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    std::size_t vboBytes_ = 0;
    std::size_t iboBytes_ = 0;
    std::uint64_t deviceGeneration_ = 0;
};

} // namespace engine
