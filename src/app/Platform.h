#pragma once
// Platform: what the runner's frame loop stands on — a window and renderer, or nothing (headless).
// The runner owns the loop; a platform only answers before and after each frame. The windowed platform
// (window, SDL event pump, renderer, screenshots, stats) plugs in through Runner::SetWindowPlatformFactory.
#include <glm/vec2.hpp>

#include <string>

namespace app {

class Platform {
public:
    virtual ~Platform() = default;

    /// Prepares the platform (creates the window and renderer); false with a one-line reason when it
    /// cannot, and the run ends with status 1.
    virtual bool Start(std::string& error) = 0;
    /// Runs before each frame (polls events into engine::Input); false when the game should end now (the
    /// window was closed, a requested screenshot was written).
    virtual bool BeginFrame() = 0;
    /// The real duration of the coming frame in seconds.
    virtual float FrameDelta() = 0;
    /// Runs after each frame (presents, collects statistics).
    virtual void EndFrame() {}
    /// Runs once after the last frame, before the scenes are torn down.
    virtual void Stop() {}
    /// The screen in pixels.
    virtual glm::vec2 ScreenSize() const = 0;
    /// The exit status the platform asks for (1 when a screenshot failed); 0 when all went well.
    virtual int ExitStatus() const { return 0; }
};

} // namespace app
