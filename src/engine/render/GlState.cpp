/*
 * Filters program and texture binds through a file-wide copy of the GL state and counts the calls
 * that get through. The copy is shared by all callers and describes a single context, so it must
 * be reset when another becomes current. Draws are not filtered except for empty ones, which are
 * neither issued nor counted.
 */
#include "engine/render/GlState.h"

#include "engine/render/RenderStats.h"

#include <array>

namespace engine {

namespace {
constexpr int TEXTURE_UNITS = 4;
GLuint boundProgram = 0;
std::array<GLuint, TEXTURE_UNITS> boundTextures{};
// -1 equals no unit, so the next real bind has to call glActiveTexture.
int activeUnit = -1;
} // namespace

void GlState::Invalidate() {
    boundProgram = 0;
    boundTextures.fill(0);
    activeUnit = -1;
}

void GlState::UseProgram(GLuint program) {
    if (program == boundProgram) {
        return;
    }
    glUseProgram(program);
    boundProgram = program;
    ++RenderStats::Current().shaderBinds;
}

void GlState::BindTexture(GLuint texture, int unit) {
    if (unit < 0 || unit >= TEXTURE_UNITS) {
        unit = 0;
    }
    // Tested before the unit is selected, so a hit can leave a different unit active.
    if (boundTextures[static_cast<std::size_t>(unit)] == texture) {
        return;
    }
    if (activeUnit != unit) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        activeUnit = unit;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    boundTextures[static_cast<std::size_t>(unit)] = texture;
    ++RenderStats::Current().textureBinds;
}

void GlState::ForgetTexture(GLuint texture) {
    for (GLuint& bound : boundTextures) {
        if (bound == texture) {
            // GL also resets the current context's bindings of a deleted texture to 0, so the copy
            // keeps matching.
            bound = 0;
        }
    }
}

void GlState::DrawTriangles(std::uint32_t indexCount, std::uint32_t firstIndex) {
    if (indexCount == 0) {
        return;
    }
    // With an index buffer bound, the pointer argument is a byte offset: firstIndex 6 becomes 24.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(firstIndex) * sizeof(std::uint32_t)));
    FrameStats& stats = RenderStats::Current();
    ++stats.drawCalls;
    stats.triangles += indexCount / 3;
}

void GlState::DrawTrianglesInstanced(std::uint32_t indexCount, std::uint32_t instanceCount) {
    if (indexCount == 0 || instanceCount == 0) {
        return;
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instanceCount));
    FrameStats& stats = RenderStats::Current();
    ++stats.drawCalls;
    // Widened before multiplying so large batches do not overflow 32 bits; 36 indices and 1000
    // instances add 12000.
    stats.triangles += static_cast<std::uint64_t>(indexCount / 3) * instanceCount;
}

bool GlState::IsDesktopGl() {
    return epoxy_is_desktop_gl();
}

} // namespace engine
