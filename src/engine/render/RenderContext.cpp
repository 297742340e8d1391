/*
 * Brings up the font check, window and renderer in dependency order; a step that fails returns
 * null before the next one starts.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"

namespace engine {

std::unique_ptr<RenderContext> RenderContext::Open(const WindowDef& def, std::string* error) {
    if (std::optional<std::string> problem = FontLibrary::Default().Check()) {
        if (error != nullptr) {
            *error = *problem;
        }
        return nullptr;
    }
    // Owned from here on, so a later failure return runs the destructor, even when no window was
    // created.
    std::unique_ptr<RenderContext> context(new RenderContext());
    context->window_ = Window::Create(def, error);
    if (!context->window_) {
        return nullptr;
    }
    if (!Renderer::Initialise(*context->window_, error)) {
        return nullptr; // the destructor closes the window
    }
    Renderer::Install();
    return context;
}

RenderContext::~RenderContext() {
    Renderer::Shutdown();
    window_.reset();
}

void RenderContext::Present() {
    Renderer::Present();
}

} // namespace engine
