/*
 * Opens an SDL window with an OpenGL context and tears both down in reverse order. Create starts
 * the video subsystem, sets the context attributes, then makes the window, the context and the
 * swap interval, each step needing the one before. A failure returns null and releases what was
 * already acquired. Afterwards the caller feeds events to HandleEvent and calls Swap to present
 * each frame.
 */
#include "engine/render/Window.h"

#include "engine/core/Log.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderDevice.h"

#include <fmt/format.h>

namespace engine {

namespace {

// SDL reads these attributes when it creates the window and context, so they must be set before
// either exists.
void SetContextAttributes() {
#ifdef MINIBOX_GLES
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

} // namespace

std::unique_ptr<Window> Window::Create(const WindowDef& def, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error != nullptr) {
            *error = fmt::format("cannot start SDL video: {}", SDL_GetError());
        }
        return nullptr;
    }
    SetContextAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= def.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= def.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0;
    flags |= def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       def.width, def.height, flags);
    if (window->window_ == nullptr) {
        if (error != nullptr) {
            *error = fmt::format("cannot open a {}x{} window: {}", def.width, def.height, SDL_GetError());
        }
        // The destructor quits the subsystem only when a window exists, so this path has to
        // balance SDL_InitSubSystem itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        if (error != nullptr) {
            *error = fmt::format("cannot create an OpenGL 3.3 core context: {}", SDL_GetError());
        }
        return nullptr; // the destructor closes the window and the subsystem
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    // The swap interval applies to the current context, hence after SDL_GL_MakeCurrent. A driver
    // may refuse vsync; that is logged and the window still opens.
    if (def.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Warning("vsync refused ({}); swapping immediately", SDL_GetError());
        SDL_GL_SetSwapInterval(0);
    } else if (!def.vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    // A new context starts with default GL state, so anything remembered from an earlier one no
    // longer holds.
    GlState::Invalidate();
    return window;
}

// Also cleans up after a failed Create: each handle is tested, so a window without a context is
// closed properly.
Window::~Window() {
    if (context_ != nullptr) {
        // Announced before the context is deleted, while GL calls can still be made.
        RenderDevice::ContextLost();
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool Window::HandleEvent(const SDL_Event& event) {
    // Key repeat is ignored, otherwise holding F11 would keep toggling. A true result tells the
    // caller that the event was used.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
        SetFullscreen(!fullscreen_);
        return true;
    }
    return false;
}

void Window::SetFullscreen(bool fullscreen) {
    // The desktop variant keeps the display's current resolution instead of switching its video
    // mode.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("cannot switch fullscreen: {}", SDL_GetError());
        return;
    }
    // Updated only on success, so the next F11 toggles from the state the window is really in.
    fullscreen_ = fullscreen;
}

// Size in pixels, which can exceed the window size on high-DPI displays: 800x600 at a scale of 2
// gives 1600x1200.
glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0, 0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
