/*
 * Looks glyphs up in a map keyed by size and code point, and on a miss rasterises, packs and
 * copies them into a CPU picture that texture() later uploads. Find() marks the rows it changed,
 * and texture() sends that band, or the whole picture after the texture was dropped or the device
 * generation changed. Entry pointers survive further inserts and growth but not a Reset(), and
 * growth rewrites their v coordinates, so a copied uv goes stale.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// One empty texel around each glyph keeps linear filtering from bleeding neighbours in.
constexpr int PADDING = 1;

// Size in the high 32 bits, code point in the low 32, so two sizes of one character never collide:
// 16 px 'A' (0x41) gives 0x1000000041.
std::uint64_t Key(int pixelSize, char32_t codepoint) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pixelSize)) << 32) | codepoint;
}
} // namespace

GlyphAtlas::GlyphAtlas(FontLibrary& fonts)
    : fonts_(fonts), pixels_(static_cast<std::size_t>(WIDTH) * INITIAL_HEIGHT, 0) {}

const GlyphAtlas::Entry* GlyphAtlas::Find(int pixelSize, char32_t codepoint) {
    const std::uint64_t key = Key(pixelSize, codepoint);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        return &it->second;
    }
    Font* font = fonts_.Get(pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    // From here the result is cached even if nothing is drawable: a blank glyph or one too large
    // is stored with width 0, so it is not rasterised or warned about again until a Reset().
    GlyphBitmap bitmap = font->Rasterise(codepoint);
    ++rasterised_;
    Entry entry;
    entry.width = bitmap.width;
    entry.height = bitmap.height;
    entry.offsetX = bitmap.offsetX;
    entry.offsetY = bitmap.offsetY;
    if (bitmap.width > 0) {
        // With padding on both sides the largest glyph that fits is 1022 wide and 4094 high. This
        // check also guarantees that the loop below ends, since an empty atlas at full height can
        // take whatever passes it.
        if (bitmap.width + 2 * PADDING > WIDTH || bitmap.height + 2 * PADDING > MAX_SIZE) {
            Log::Warning("glyph U+{:04X} at {} px is larger than the glyph atlas; it is not drawn",
                         static_cast<std::uint32_t>(codepoint), pixelSize);
            entry.width = 0;
        } else {
            int x = 0;
            int y = 0;
            while (!Allocate(bitmap.width + 2 * PADDING, bitmap.height + 2 * PADDING, x, y)) {
                if (height_ < MAX_SIZE) {
                    Grow();
                } else {
                    Reset();
                }
            }
            entry.x = x + PADDING;
            entry.y = y + PADDING;
            for (int row = 0; row < bitmap.height; ++row) {
                std::memcpy(&pixels_[static_cast<std::size_t>((entry.y + row) * WIDTH + entry.x)],
                            &bitmap.coverage[static_cast<std::size_t>(row * bitmap.width)],
                            static_cast<std::size_t>(bitmap.width));
            }
            dirtyTop_ = std::min(dirtyTop_, entry.y);
            dirtyBottom_ = std::max(dirtyBottom_, entry.y + bitmap.height);
        }
    }
    // Computed after the loop because height_ may have doubled in it; RefreshUvs() cannot reach
    // this entry, which is not in the map yet.
    entry.uv = {static_cast<float>(entry.x) / WIDTH,
                static_cast<float>(entry.y) / static_cast<float>(height_),
                static_cast<float>(entry.x + entry.width) / WIDTH,
                static_cast<float>(entry.y + entry.height) / static_cast<float>(height_)};
    return &entries_.emplace(key, entry).first->second;
}

bool GlyphAtlas::Allocate(int width, int height, int& x, int& y) {
    // The first shelf tall enough (but not wastefully so) with room left takes the glyph.
    for (Shelf& shelf : shelves_) {
        // A glyph must fill at least three quarters of the shelf height: a shelf of 20 takes
        // heights 15 to 20, while 14 (56 < 60) goes on to another shelf.
        if (height <= shelf.height && height * 4 >= shelf.height * 3 && shelf.nextX + width <= WIDTH) {
            x = shelf.nextX;
            y = shelf.y;
            shelf.nextX += width;
            return true;
        }
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    // Returning false leaves the shelves untouched, so the caller can grow or clear the atlas and
    // simply try again.
    if (top + height > height_) {
        return false;
    }
    shelves_.push_back(Shelf{top, height, width});
    x = 0;
    y = top;
    return true;
}

void GlyphAtlas::Grow() {
    height_ *= 2;
    // The width is fixed, so the new rows are appended and existing texels keep their index;
    // shelves and entry positions stay valid.
    pixels_.resize(static_cast<std::size_t>(WIDTH) * static_cast<std::size_t>(height_), 0);
    texture_.reset(); // recreated at the new size on the next texture()
    RefreshUvs();
}

void GlyphAtlas::Reset() {
    Log::Warning("glyph atlas full at {}x{} with {} glyphs; clearing it", WIDTH, height_, entries_.size());
    entries_.clear();
    shelves_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    texture_.reset();
}

void GlyphAtlas::RefreshUvs() {
    for (auto& [key, entry] : entries_) {
        // Only v depends on the height: a glyph at y = 512 goes from 0.5 to 0.25 when the height
        // doubles from 1024 to 2048.
        entry.uv.y = static_cast<float>(entry.y) / static_cast<float>(height_);
        entry.uv.w = static_cast<float>(entry.y + entry.height) / static_cast<float>(height_);
    }
}

const Texture* GlyphAtlas::texture() {
    RenderDevice* device = RenderDevice::Current();
    if (device == nullptr) {
        return nullptr;
    }
    if (!texture_ || textureGeneration_ != device->generation()) {
        texture_ = Texture::Create(WIDTH, height_, ETextureFormat::R8, pixels_.data());
        textureGeneration_ = device->generation();
        // An empty band is top = height_ and bottom = 0, so the min and max in Find() take over
        // the first new glyph's rows.
        dirtyTop_ = height_;
        dirtyBottom_ = 0;
    } else if (dirtyBottom_ > dirtyTop_) {
        texture_->Update(0, dirtyTop_, WIDTH, dirtyBottom_ - dirtyTop_,
                         &pixels_[static_cast<std::size_t>(dirtyTop_) * WIDTH]);
        dirtyTop_ = height_;
        dirtyBottom_ = 0;
    }
    return texture_.get();
}

} // namespace engine
