#pragma once
// GlyphAtlas: every glyph drawn so far, rasterised once into one coverage (R8) picture and kept across
// frames. Packing is by shelves (rows of glyphs of similar height). The CPU picture is the truth; the GL
// texture is refreshed from its changed rows when texture() is asked for under a live RenderDevice.
// When the picture is full it doubles its height up to MAX_SIZE; past that it is cleared and refilled
// (a warning is logged), so a text-heavy scene degrades to re-rasterising rather than failing.
#include "engine/render/Texture.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class FontLibrary;

class GlyphAtlas {
public:
    /// Where one glyph sits in the atlas and how to place it.
    struct Entry {
        int width = 0;
        int height = 0;
        /// Offset of the glyph's top-left corner from (pen x, line top), in pixels.
        int offsetX = 0;
        int offsetY = 0;
        /// u0, v0, u1, v1 in the atlas texture.
        glm::vec4 uv{0.0f};
        int x = 0;
        int y = 0;
    };

    /// Width of the atlas picture; the height grows from INITIAL_HEIGHT to MAX_SIZE.
    static constexpr int WIDTH = 1024;
    static constexpr int INITIAL_HEIGHT = 1024;
    static constexpr int MAX_SIZE = 4096;

    /// Glyphs are rasterised with the fonts of the library.
    explicit GlyphAtlas(FontLibrary& fonts);

    /// The glyph of the code point at the pixel size, rasterised on first use; nullptr if no font opens.
    const Entry* Find(int pixelSize, char32_t codepoint);
    /// The GL texture, updated with every glyph added since the last call; nullptr without a RenderDevice.
    const Texture* texture();

    /// Number of glyphs rasterised since construction (a cached frame adds none).
    std::uint64_t rasterisedCount() const { return rasterised_; }
    /// Number of glyphs held.
    std::size_t size() const { return entries_.size(); }
    /// Current height of the atlas picture.
    int height() const { return height_; }
    /// The coverage picture, WIDTH × height() bytes.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int nextX = 0;
    };

    bool Allocate(int width, int height, int& x, int& y);
    void Grow();
    void Reset();
    void RefreshUvs();

    FontLibrary& fonts_;
    int height_ = INITIAL_HEIGHT;
    std::vector<std::uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unique_ptr<Texture> texture_;
    std::uint64_t textureGeneration_ = 0;
    int dirtyTop_ = 0;
    int dirtyBottom_ = 0;
    std::uint64_t rasterised_ = 0;
};

} // namespace engine
