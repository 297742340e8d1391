#pragma once
// WindowPlatform: a run in a window. It polls SDL's events into the input (and the window's own keys, F11),
// turns the phone's background and foreground events (minimising on a desktop) into the application's pause
// and resume, draws through the renderer, writes the --screenshot frame, and reports --stats.
#include "app/CommandLine.h"
#include "app/Platform.h"

#include <SDL_events.h>

#include <cstdint>
#include <memory>

namespace engine {
class RenderContext;
}

namespace app {

class WindowPlatform final : public Platform {
public:
    explicit WindowPlatform(const RunOptions& run);
    ~WindowPlatform() override;

    bool Start(std::string& error) override;
    bool BeginFrame() override;
    float FrameDelta() override;
    void EndFrame() override;
    void Stop() override;
    glm::vec2 ScreenSize() const override;
    int ExitStatus() const override { return exitStatus_; }

    /// Installs this platform as the runner's windowed platform.
    static void Register();

private:
    void HandleLifecycle(const SDL_Event& event);
    void ReportStats();

    RunOptions run_;
    std::unique_ptr<engine::RenderContext> context_;
    std::uint64_t lastCounter_ = 0;
    bool screenshotRequested_ = false;
    bool done_ = false;
    int exitStatus_ = 0;
    double statsSince_ = 0;
};

} // namespace app
