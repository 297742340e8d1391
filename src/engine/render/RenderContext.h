#pragma once
// RenderContext: everything a windowed run needs to draw, opened and closed in the one right order —
// the font check, the window and its GL context, the renderer's device and its player-loop system.
// Closing shuts the renderer down before the window, so no GL object outlives its context.
#include "engine/render/Window.h"

#include <memory>
#include <string>

namespace engine {

class RenderContext {
public:
    /// Checks the default font, opens the window, starts the renderer and installs the render system.
    /// nullptr with a one-line error (the missing font file and its package, or SDL's / GL's reason).
    static std::unique_ptr<RenderContext> Open(const WindowDef& def, std::string* error);
    /// Shuts the renderer down, then closes the window.
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    /// The window drawn into.
    Window& window() { return *window_; }
    /// Window-level events (F11 toggles fullscreen); true when the event was consumed.
    bool HandleEvent(const SDL_Event& event) { return window_->HandleEvent(event); }
    /// Shows the frame the render system drew.
    void Present();

private:
    RenderContext() = default;

    std::unique_ptr<Window> window_;
};

} // namespace engine
