/*
 * Stores a picture as one row-major byte array, four bytes per pixel, which the accessors index
 * directly.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cassert>

namespace engine {

// Negative sizes become 0, giving an empty picture. The factors are widened before multiplying so
// that a large picture does not overflow int.
Bitmap::Bitmap(int width, int height, glm::u8vec4 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

glm::u8vec4 Bitmap::At(int x, int y) const {
    // The bounds are checked only in builds with assertions.
    assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "Bitmap::At outside the picture");
    // In a picture 4 wide, pixel (1, 2) starts at byte (2 × 4 + 1) × 4 = 36.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Bitmap::Set(int x, int y, glm::u8vec4 colour) {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "Bitmap::Set outside the picture");
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    pixels_[i] = colour.r;
    pixels_[i + 1] = colour.g;
    pixels_[i + 2] = colour.b;
    pixels_[i + 3] = colour.a;
}

void Bitmap::FlipVertically() {
    const auto rowBytes = static_cast<std::ptrdiff_t>(width_) * 4;
    // Works inwards in place: of 5 rows, 0 and 4 then 1 and 3 trade places, and row 2 stays. An
    // empty picture starts with bottom at -1 and is skipped.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels_.begin() + top * rowBytes, pixels_.begin() + (top + 1) * rowBytes,
                         pixels_.begin() + bottom * rowBytes);
    }
}

} // namespace engine
