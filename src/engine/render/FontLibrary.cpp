/*
 * Keeps one opened face per pixel size and lays out text with it. Layout and Measure both go
 * through Get, which opens a face on first use and keeps it for the library's lifetime. Sizes are
 * clamped before lookup, so requests for 2 and 4 share one face.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

FontLibrary::FontLibrary(std::string path) : path_(std::move(path)), atlas_(*this) {}

FontLibrary& FontLibrary::Default() {
    static FontLibrary library;
    return library;
}

int FontLibrary::ClampSize(int pixelSize) {
    return std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
}

std::optional<std::string> FontLibrary::Check() {
    std::string error;
    // This face is dropped at once and never enters fonts_, so the check leaves the cache as it
    // was.
    if (Font::Open(path_, 16, &error)) {
        return std::nullopt;
    }
    if (path_ == DEFAULT_FONT_PATH) {
        return fmt::format("minibox: font file {} is missing or unreadable; install the Debian package {}",
                           path_, DEFAULT_FONT_PACKAGE);
    }
    return fmt::format("minibox: font file {} is missing or unreadable ({})", path_, error);
}

Font* FontLibrary::Get(int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) {
        return it->second.get();
    }
    std::string error;
    std::unique_ptr<Font> font = Font::Open(path_, pixelSize, &error);
    if (!font) {
        // A failed open is not cached, so each later request tries the file again; the flag only
        // limits the logging.
        if (!reportedMissing_) {
            Log::Error("{}; texts are not drawn", error);
            reportedMissing_ = true;
        }
        return nullptr;
    }
    return fonts_.emplace(pixelSize, std::move(font)).first->second.get();
}

TextLayout FontLibrary::Layout(std::string_view text, const TextStyle& style) {
    TextStyle clamped = style;
    // The style must carry the size the face really has: a request for 300 is laid out as 256.
    clamped.pixelSize = ClampSize(style.pixelSize);
    Font* font = Get(clamped.pixelSize);
    if (font == nullptr) {
        return TextLayout{};
    }
    return TextLayout::Build(*font, text, clamped);
}

glm::vec2 FontLibrary::Measure(std::string_view text, const TextStyle& style) {
    return Layout(text, style).size();
}

} // namespace engine
