#pragma once
// The game window and its OpenGL context (SDL2). Desktop builds ask for OpenGL 3.3 core; builds with
// MINIBOX_GLES ask for OpenGL ES 3.0. Only one Window exists at a time; it owns SDL's video subsystem use.
#include <SDL.h>

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {

/// How to open the window. Every field has the game's default.
struct WindowDef {
    /// The title bar text.
    std::string title = "Minibox";
    /// Size in screen coordinates; portrait by default (half the 1080 × 1920 reference screen).
    int width = 540;
    int height = 960;
    /// The player may resize the window.
    bool resizable = true;
    /// Ask for a drawable at the display's full pixel density (drawable size may exceed width × height).
    bool highDpi = true;
    /// Wait for the display's refresh on Swap; falls back to immediate swaps when refused.
    bool vsync = true;
    /// Never shown: tests and screenshots of an offscreen framebuffer.
    bool hidden = false;
};

class Window {
public:
    /// Opens the window and makes its context current; nullptr with error (SDL's reason) when it cannot.
    static std::unique_ptr<Window> Create(const WindowDef& def, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles window-level events (F11 toggles fullscreen); returns true when the event was consumed.
    bool HandleEvent(const SDL_Event& event);
    /// Switches between desktop fullscreen and the windowed size.
    void SetFullscreen(bool fullscreen);
    /// True while in desktop fullscreen.
    bool fullscreen() const { return fullscreen_; }
    /// The drawable size in pixels (what GL renders into), which differs from the window size on high DPI.
    glm::ivec2 DrawableSize() const;
    /// Presents the back buffer.
    void Swap();

    /// The SDL window, for the event pump and the debug UI.
    SDL_Window* handle() const { return window_; }
    /// The GL context, for the debug UI's backend.
    SDL_GLContext context() const { return context_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
};

} // namespace engine
