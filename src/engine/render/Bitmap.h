#pragma once
// A CPU-side RGBA8 picture, rows from the top. What framebuffer read-back returns and the PNG writer takes.
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Bitmap {
public:
    Bitmap() = default;
    /// A width × height picture filled with one colour.
    Bitmap(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    /// The pixel at column x, row y (row 0 at the top). Coordinates must be inside the picture.
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 colour);
    /// Tightly packed RGBA bytes, width × height × 4.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    /// Reverses the row order (GL reads rows from the bottom).
    void FlipVertically();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace engine
