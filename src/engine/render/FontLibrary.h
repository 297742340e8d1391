#pragma once
// FontLibrary: the game's one typeface (a CJK font, since many labels are Chinese) opened at each pixel
// size text asks for, plus the glyph atlas those sizes share. Usable headless: measuring needs no GL.
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FontLibrary {
public:
    /// The font file every label uses, and the Debian package that installs it.
    static constexpr std::string_view DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr std::string_view DEFAULT_FONT_PACKAGE = "fonts-wqy-microhei";
    /// Sizes are clamped to this range so a stray scale cannot ask FreeType for a huge face.
    static constexpr int MIN_PIXEL_SIZE = 4;
    static constexpr int MAX_PIXEL_SIZE = 256;

    /// A library over the font file (the default CJK font unless given).
    explicit FontLibrary(std::string path = std::string(DEFAULT_FONT_PATH));
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The process-wide library of the default font.
    static FontLibrary& Default();

    /// Opens the font once; nullopt when it works, otherwise the one line to print before stopping:
    /// it names the file and the package that provides it. The program calls this at start.
    std::optional<std::string> Check();

    /// The face at the pixel size (clamped), opened on first use; nullptr when the file cannot be opened
    /// (logged once).
    Font* Get(int pixelSize);
    /// Lays out a text with the face of the style's size; an empty layout when the font is missing.
    TextLayout Layout(std::string_view text, const TextStyle& style);
    /// The size of the laid-out text in pixels.
    glm::vec2 Measure(std::string_view text, const TextStyle& style);

    /// The atlas every size of this library shares.
    GlyphAtlas& atlas() { return atlas_; }
    /// The font file.
    const std::string& path() const { return path_; }
    /// Clamps a requested size to the supported range.
    static int ClampSize(int pixelSize);

private:
    std::string path_;
    std::map<int, std::unique_ptr<Font>> fonts_;
    GlyphAtlas atlas_;
    bool reportedMissing_ = false;
};

} // namespace engine
