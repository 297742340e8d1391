#pragma once
// An offscreen render target (RGBA8 colour + 24-bit depth) and read-back of whatever target is bound.
#include "engine/render/Bitmap.h"

#include <epoxy/gl.h>

#include <memory>
#include <string>

namespace engine {

class Framebuffer {
public:
    /// A complete framebuffer of the size; nullptr with error when the driver refuses it.
    static std::unique_ptr<Framebuffer> Create(int width, int height, std::string* error);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// Makes this the draw and read target and sets the viewport to cover it.
    void Bind() const;
    /// Returns to the window's framebuffer (name 0).
    static void BindDefault();
    /// Reads the bound read target's rectangle (GL origin bottom left) into an Bitmap with row 0 at the top.
    static Bitmap ReadPixels(int x, int y, int width, int height);
    /// Reads this framebuffer whole.
    Bitmap Read() const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    Framebuffer() = default;

    GLuint fbo_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
