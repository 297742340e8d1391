/*
 * Owns one GL texture name from creation to destruction. Load decodes a file and passes through
 * FromImage to Create, which uploads the pixels and sets the sampling state. Each texture
 * remembers the device generation it was made under, so that its destructor can tell whether the
 * name still belongs to the current context.
 */
#include "engine/render/Texture.h"

#include "engine/render/GlState.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

// Must pair with InternalFormat: one byte per texel for R8, four for RGBA8.
GLenum PixelFormat(ETextureFormat format) {
    return format == ETextureFormat::R8 ? GL_RED : GL_RGBA;
}
GLint InternalFormat(ETextureFormat format) {
    return format == ETextureFormat::R8 ? GL_R8 : GL_RGBA8;
}

} // namespace

// Generation 0 is recorded when no device is current at construction.
Texture::Texture(GLuint id, int width, int height, ETextureFormat format)
    : id_(id), width_(width), height_(height), format_(format),
      generation_(RenderDevice::Current() != nullptr ? RenderDevice::Current()->generation() : 0) {}

std::unique_ptr<Texture> Texture::Create(int width, int height, ETextureFormat format, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    GlState::BindTexture(id, 0);
    // Rows are tightly packed. GL's default alignment of 4 would read a 3-pixel-wide R8 row as 4
    // bytes and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, InternalFormat(format), width, height, 0, PixelFormat(format),
                 GL_UNSIGNED_BYTE, pixels);
    // Only level 0 is uploaded; GL's default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return std::unique_ptr<Texture>(new Texture(id, width, height, format));
}

std::unique_ptr<Texture> Texture::FromImage(const Bitmap& image) {
    return Create(image.width(), image.height(), ETextureFormat::Rgba8, image.pixels().data());
}

std::unique_ptr<Texture> Texture::Load(const std::string& path, std::string* error) {
    std::optional<Bitmap> image = ImageFile::Read(path, error);
    if (!image) {
        return nullptr;
    }
    return FromImage(*image);
}

Texture::~Texture() {
    // After a context is gone its names may belong to other textures in a new one, so the delete
    // is skipped.
    if (RenderDevice::IsCurrentGeneration(generation_)) {
        // GL can hand out a deleted name again, so GlState must drop it first.
        GlState::ForgetTexture(id_);
        glDeleteTextures(1, &id_);
    }
}

// The rectangle must lie inside the texture. Afterwards the texture stays bound to unit 0.
void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    GlState::BindTexture(id_, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelFormat(format_), GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
    GlState::BindTexture(id_, unit);
}

} // namespace engine
