/*
 * Builds an offscreen target from two renderbuffers and copies pixels back into a top-down image.
 * Create returns either a complete target or null, and leaves the default framebuffer bound in
 * both cases. Drawing into the target needs Bind first, while Read selects it by itself.
 */
#include "engine/render/Framebuffer.h"

#include <fmt/format.h>

namespace engine {

std::unique_ptr<Framebuffer> Framebuffer::Create(int width, int height, std::string* error) {
    std::unique_ptr<Framebuffer> target(new Framebuffer());
    target->width_ = width;
    target->height_ = height;
    glGenFramebuffers(1, &target->fbo_);
    // The attach and status calls below act on the bound framebuffer, so this has to come first.
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo_);
    // Renderbuffers rather than textures: the target is only drawn into and read back, never sampled.
    glGenRenderbuffers(1, &target->colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->colour_);
    glGenRenderbuffers(1, &target->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        if (error != nullptr) {
            *error = fmt::format("framebuffer {}x{} is incomplete (status 0x{:x})", width, height, status);
        }
        // Leaving here destroys the half-built target, whose destructor deletes the GL objects
        // made so far.
        return nullptr;
    }
    return target;
}

Framebuffer::~Framebuffer() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &fbo_);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

void Framebuffer::BindDefault() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Framebuffer::ReadPixels(int x, int y, int width, int height) {
    Bitmap image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL delivers the bottom row first, so the rows are reversed to put the top one at index 0.
    image.FlipVertically();
    return image;
}

Bitmap Framebuffer::Read() const {
    // Only the read binding moves, so drawing continues into the current target; this framebuffer
    // stays bound for reading afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    return ReadPixels(0, 0, width_, height_);
}

} // namespace engine
