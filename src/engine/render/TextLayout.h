#pragma once
// TextLayout: a text broken into lines and placed glyph by glyph, in pixels with y pointing down from
// the top-left corner of the text's box. Lines break at '\n', and when a wrap width is set, at spaces
// and between CJK characters (a word longer than the width is broken between letters).
// Built from Font metrics only, so it works headless; drawing looks the glyphs up in a GlyphAtlas.
#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class ETextAlign { Left, Center, Right };

/// How a text is set.
struct TextStyle {
    /// Glyph size in pixels (the font's em height).
    int pixelSize = 32;
    /// Horizontal alignment of each line inside the box (the wrap width, or the widest line).
    ETextAlign align = ETextAlign::Left;
    /// Lines longer than this many pixels wrap; 0 or less: no wrapping.
    float wrapWidth = 0.0f;
    /// Multiplier of the font's line distance.
    float lineSpacing = 1.0f;
};

class TextLayout {
public:
    /// One glyph: its code point and pen position (x at the pen, y at its line's top).
    struct PlacedGlyph {
        char32_t codepoint = 0;
        float x = 0.0f;
        float y = 0.0f;
    };

    /// Lays the UTF-8 text out with the face (whose size is the style's).
    static TextLayout Build(Font& font, std::string_view text, const TextStyle& style);

    /// Every drawn glyph in reading order (blanks are left out).
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    /// Width of the box (wrap width when wrapping, else the widest line) and height of all lines.
    glm::vec2 size() const { return size_; }
    /// Width of the widest line's ink advance, whatever the box.
    float textWidth() const { return textWidth_; }
    /// Number of lines, empty ones included.
    int lineCount() const { return lineCount_; }
    /// The pixel size of the face it was laid out with.
    int pixelSize() const { return pixelSize_; }

private:
    std::vector<PlacedGlyph> glyphs_;
    glm::vec2 size_{0.0f};
    float textWidth_ = 0.0f;
    int lineCount_ = 0;
    int pixelSize_ = 0;
};

} // namespace engine
