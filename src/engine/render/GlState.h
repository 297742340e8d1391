#pragma once
// The one place that issues binds and draws. It caches the bound program and textures so redundant
// binds never reach the driver, and counts what does into RenderStats. Every render class goes through
// it; a direct glBindTexture elsewhere would desynchronise the cache (call Invalidate after one).
#include <epoxy/gl.h>

#include <cstdint>

namespace engine {

class GlState {
public:
    /// Forgets every cached binding. Called when a context is made current.
    static void Invalidate();
    /// Binds a program unless it is already bound.
    static void UseProgram(GLuint program);
    /// Binds a 2D texture to a unit unless it is already bound there.
    static void BindTexture(GLuint texture, int unit = 0);
    /// Forgets a texture that is being deleted so a new one with the same name is bound again.
    static void ForgetTexture(GLuint texture);
    /// glDrawElements on the bound vertex array with 32-bit indices, counted.
    static void DrawTriangles(std::uint32_t indexCount, std::uint32_t firstIndex = 0);
    /// glDrawElementsInstanced with 32-bit indices, counted once with every instance's triangles.
    static void DrawTrianglesInstanced(std::uint32_t indexCount, std::uint32_t instanceCount);
    /// True when the current context is desktop OpenGL (false on GLES).
    static bool IsDesktopGl();
};

} // namespace engine
