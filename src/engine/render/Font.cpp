/*
 * Wraps one SDL_ttf face, from opening it to turning single glyphs into trimmed coverage bitmaps.
 * Open starts the library on demand and is the only route to a Font, so the other methods can rely
 * on a non-null handle that the destructor closes. Advances are remembered per code point, while
 * kerning and bitmaps are fetched anew on each call.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>

namespace engine {

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize, std::string* error) {
    // TTF_Init counts its calls, so testing first keeps each further font from raising that count.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        if (error != nullptr) {
            *error = fmt::format("cannot start SDL_ttf: {}", TTF_GetError());
        }
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), std::max(pixelSize, 1));
    if (font == nullptr) {
        if (error != nullptr) {
            *error = fmt::format("cannot open font '{}': {}", path, TTF_GetError());
        }
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(font, std::max(pixelSize, 1)));
}

Font::~Font() {
    // Fonts may outlive TTF_Quit at exit; closing then would touch freed FreeType state.
    if (font_ != nullptr && TTF_WasInit() != 0) {
        TTF_CloseFont(font_);
    }
}

int Font::Ascent() const {
    return TTF_FontAscent(font_);
}

int Font::Height() const {
    return TTF_FontHeight(font_);
}

int Font::LineSkip() const {
    return TTF_FontLineSkip(font_);
}

float Font::Advance(char32_t codepoint) {
    auto it = advances_.find(codepoint);
    if (it != advances_.end()) {
        return it->second;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) !=
        0) {
        // A failed lookup is stored as 0 too, so the same code point is not asked for again.
        advance = 0;
    }
    advances_.emplace(codepoint, static_cast<float>(advance));
    return static_cast<float>(advance);
}

float Font::Kerning(char32_t previous, char32_t codepoint) const {
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(previous), static_cast<Uint32>(codepoint)));
}

bool Font::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codepoint)) != 0;
}

GlyphBitmap Font::Rasterise(char32_t codepoint) const {
    GlyphBitmap glyph;
    // SDL_ttf draws the glyph in a cell whose origin is the pen position on the line's top edge.
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        return glyph;
    }
    // The fixed 32-bit format puts alpha in the top byte, which is where alphaAt looks. The first
    // surface is freed before the null check, so it is released on both paths.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (argb == nullptr) {
        return glyph;
    }
    SDL_LockSurface(argb);
    auto alphaAt = [argb](int x, int y) {
        // Pitch is in bytes and may include row padding, so it is divided by 4 to step in pixels.
        const auto* row =
            static_cast<const Uint32*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * (argb->pitch / 4);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    // The box starts inside out, so a glyph without ink leaves right at -1, fails the test below
    // and returns an empty bitmap.
    int left = argb->w, right = -1, top = argb->h, bottom = -1;
    for (int y = 0; y < argb->h; ++y) {
        for (int x = 0; x < argb->w; ++x) {
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= left) {
        // Both edges are inclusive, hence the + 1: ink in columns 2 to 9 gives width 8 and offsetX
        // 2.
        glyph.width = right - left + 1;
        glyph.height = bottom - top + 1;
        glyph.offsetX = left;
        glyph.offsetY = top;
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] = alphaAt(left + x, top + y);
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return glyph;
}

} // namespace engine
