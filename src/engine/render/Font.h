#pragma once
// One TrueType face at one pixel size (SDL2_ttf). Metrics, measuring and glyph rasterising are pure CPU
// work, so text can be laid out headless; only the glyph atlas's texture needs GL.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// A rasterised glyph's coverage, placed relative to the pen position on the line's top edge (y down).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Offset of the bitmap's top-left corner from (pen x, line top).
    int offsetX = 0;
    int offsetY = 0;
    /// width × height coverage bytes, rows from the top.
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    /// Opens face 0 of the file at the pixel size; nullptr with error naming the file otherwise.
    static std::unique_ptr<Font> Open(const std::string& path, int pixelSize, std::string* error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The size the face was opened at.
    int pixelSize() const { return pixelSize_; }
    /// Distance from the line top to the baseline.
    int Ascent() const;
    /// Height of one line of glyphs (ascent + descent).
    int Height() const;
    /// Recommended distance between the tops of two lines.
    int LineSkip() const;
    /// Horizontal pen advance of the code point (cached); 0 for glyphs the face lacks and cannot substitute.
    float Advance(char32_t codepoint);
    /// Kerning between two neighbours, in pixels.
    float Kerning(char32_t previous, char32_t codepoint) const;
    /// True when the face has a glyph for the code point.
    bool HasGlyph(char32_t codepoint) const;
    /// Rasterises the glyph's coverage, trimmed to its ink; an empty bitmap for blanks.
    GlyphBitmap Rasterise(char32_t codepoint) const;

private:
    Font(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

    TTF_Font* font_ = nullptr;
    int pixelSize_ = 0;
    std::unordered_map<char32_t, float> advances_;
};

} // namespace engine
