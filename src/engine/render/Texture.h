#pragma once
// A 2D GPU texture: RGBA8 colour pictures, or R8 coverage (the glyph atlas). Needs a current GL context.
#include "engine/render/Bitmap.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class ETextureFormat { Rgba8, R8 };

class Texture {
public:
    /// An uninitialised or filled texture; pixels may be null. Linear filtering, clamped edges.
    static std::unique_ptr<Texture> Create(int width, int height, ETextureFormat format, const void* pixels);
    /// A colour texture holding the picture.
    static std::unique_ptr<Texture> FromImage(const Bitmap& image);
    /// Loads an image file (PNG, JPEG, … through stb_image); nullptr with error naming the file otherwise.
    static std::unique_ptr<Texture> Load(const std::string& path, std::string* error);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces a rectangle of texels; the data is tightly packed rows of the texture's format.
    void Update(int x, int y, int width, int height, const void* pixels);
    /// Binds to a texture unit through GlState.
    void Bind(int unit = 0) const;

    /// The GL texture name.
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Colour (RGBA8) or coverage (R8).
    ETextureFormat format() const { return format_; }

private:
    Texture(GLuint id, int width, int height, ETextureFormat format);

    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
    ETextureFormat format_ = ETextureFormat::Rgba8;
    /// The RenderDevice current at creation; the GL name is deleted only while that device is current.
    std::uint64_t generation_ = 0;
};

} // namespace engine
