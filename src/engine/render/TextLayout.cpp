/*
 * Turns UTF-8 text into glyph positions in three passes: decode and split at newlines, break each
 * paragraph into index ranges, then measure and place each range. The ranges index the decoded
 * code points, so no text is copied per line. All widths must be known before placement, because
 * without wrapping the widest line sets the box that the others are aligned in.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Half-open range of code point indices; begin == end is an empty line, which still takes up
// height.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

/// Ideographs, kana, hangul and full-width forms: a line may break before and after each of them.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

/// Closing punctuation never starts a line.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view CLOSING = U"，。、！？；：）」』》】〉,.!?;:)]}%";
    return CLOSING.find(c) != std::u32string_view::npos;
}

// Control characters take no room, so a stray carriage return does not widen a line.
float Advance(Font& font, char32_t c) {
    return c < 0x20 ? 0.0f : (c == U'\t' ? font.Advance(U' ') : font.Advance(c));
}

/// Breaks one paragraph [begin, end) greedily into lines no wider than `wrap`.
void BreakParagraph(Font& font, const std::u32string& cps, std::size_t begin, std::size_t end, float wrap,
                    std::vector<LineRange>& lines) {
    std::size_t i = begin;
    do {
        const std::size_t lineStart = i;
        // Last place where this line may end; npos until a blank or a CJK boundary has been
        // passed.
        std::size_t breakAt = std::u32string::npos;
        float x = 0.0f;
        std::size_t j = lineStart;
        for (; j < end; ++j) {
            const char32_t c = cps[j];
            if (IsSpace(c)) {
                // Blanks are added without a width check, so they may hang past the wrap width
                // instead of starting a new line.
                breakAt = j;
                x += Advance(font, c);
                continue;
            }
            // A break before c is allowed when either neighbour is CJK, unless c is closing
            // punctuation, which stays with the character before it.
            if (j > lineStart && (IsCjk(c) || IsCjk(cps[j - 1])) && !NoBreakBefore(c)) {
                breakAt = j;
            }
            const float advance = Advance(font, c);
            // The first character of a line is accepted even when it is wider than `wrap`. Each
            // line therefore consumes something and the loop ends for any width.
            if (wrap > 0.0f && x + advance > wrap && j > lineStart) {
                break;
            }
            x += advance;
        }
        // The rest fits. An empty paragraph also arrives here at once and yields one empty line.
        if (j >= end) {
            lines.push_back({lineStart, end});
            return;
        }
        // With advances of 10 and wrap 35, "ab cd" reaches 30 after the blank and overflows at c,
        // so the cut falls at index 2. With no usable break point the word is split at j.
        const std::size_t cut = (breakAt != std::u32string::npos && breakAt > lineStart) ? breakAt : j;
        lines.push_back({lineStart, cut});
        i = cut;
        // Blanks at a wrap point are swallowed, so the next line starts with a visible character.
        while (i < end && IsSpace(cps[i])) {
            ++i;
        }
    } while (i < end);
}

} // namespace

TextLayout TextLayout::Build(Font& font, std::string_view text, const TextStyle& style) {
    TextLayout layout;
    layout.pixelSize_ = font.pixelSize();
    const std::u32string cps = Utf8::Decode(text);
    if (cps.empty()) {
        layout.size_ = {std::max(style.wrapWidth, 0.0f), 0.0f};
        return layout;
    }
    std::vector<LineRange> lines;
    std::size_t paragraph = 0;
    // Running one step past the last character closes the final paragraph without a newline. "a\n"
    // gives the ranges [0,1) and [2,2), hence two lines.
    for (std::size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == U'\n') {
            BreakParagraph(font, cps, paragraph, i, style.wrapWidth, lines);
            paragraph = i + 1;
        }
    }
    // Line widths without trailing blanks, then placement by alignment.
    std::vector<float> widths;
    widths.reserve(lines.size());
    for (LineRange& line : lines) {
        // Trailing blanks would shift centred and right-aligned lines; '\r' is dropped too, so
        // CRLF text lays out like LF text.
        while (line.end > line.begin && (IsSpace(cps[line.end - 1]) || cps[line.end - 1] == U'\r')) {
            --line.end;
        }
        float x = 0.0f;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            // Kerning starts at the second character, since a pair split by a line break does not
            // kern. The placement loop below must add up the same terms, or alignment would drift
            // from the measured width.
            x += (k > line.begin ? font.Kerning(cps[k - 1], cps[k]) : 0.0f) + Advance(font, cps[k]);
        }
        widths.push_back(x);
        layout.textWidth_ = std::max(layout.textWidth_, x);
    }
    const float boxWidth = style.wrapWidth > 0.0f ? style.wrapWidth : layout.textWidth_;
    const float lineDistance = std::round(static_cast<float>(font.LineSkip()) * style.lineSpacing);
    // Share of the free space put on the left: a 41-pixel line centred in a 100-pixel box starts
    // at floor(59 * 0.5) = 29.
    const float alignFactor =
        style.align == ETextAlign::Left ? 0.0f : (style.align == ETextAlign::Center ? 0.5f : 1.0f);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Whole-pixel pen starts keep glyph bitmaps on the pixel grid.
        float x = std::floor((boxWidth - widths[n]) * alignFactor);
        const float y = lineDistance * static_cast<float>(n);
        for (std::size_t k = lines[n].begin; k < lines[n].end; ++k) {
            const char32_t c = cps[k];
            if (k > lines[n].begin) {
                x += font.Kerning(cps[k - 1], c);
            }
            // Blanks and control characters get no glyph, but the pen still moves by their
            // advance.
            if (c >= 0x20 && !IsSpace(c)) {
                layout.glyphs_.push_back({c, x, y});
            }
            x += Advance(font, c);
        }
    }
    layout.lineCount_ = static_cast<int>(lines.size());
    // The last line counts with its full font height, not the line distance: three lines at
    // distance 20 and height 24 are 2 * 20 + 24 = 64 pixels tall.
    layout.size_ = {boxWidth,
                    lineDistance * static_cast<float>(lines.size() - 1) + static_cast<float>(font.Height())};
    return layout;
}

} // namespace engine
