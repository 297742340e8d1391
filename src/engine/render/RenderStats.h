#pragma once
// Per-frame counters of the GPU work the renderer issued. GlState increments them on every draw and
// texture bind it performs, so they count what reached the driver, not what was requested.
#include <cstdint>

namespace engine {

/// What one frame cost the GPU front end.
struct FrameStats {
    /// Draw calls issued (an instanced draw counts once).
    std::uint32_t drawCalls = 0;
    /// Triangles submitted, instances included.
    std::uint64_t triangles = 0;
    /// Texture binds that changed the bound texture (redundant binds are skipped and not counted).
    std::uint32_t textureBinds = 0;
    /// Shader program changes.
    std::uint32_t shaderBinds = 0;
};

class RenderStats {
public:
    /// The counters of the frame being drawn; reset by BeginFrame.
    static FrameStats& Current();
    /// The counters of the last finished frame (what `--stats` shows).
    static const FrameStats& LastFrame();
    /// Moves the current counters to LastFrame and zeroes them. Called once per rendered frame.
    static void EndFrame();
    /// Zeroes the current counters without touching LastFrame (tests measuring one block of work).
    static void Reset();
};

} // namespace engine
