#pragma once
// SdlInputPump: turns SDL's keyboard, mouse and touch events into Input injections. The platform loop
// passes every event it polls; the mouse and the first finger both drive the primary pointer.
#include <SDL_events.h>

#include <glm/vec2.hpp>

#include <string_view>

namespace engine {

class SdlInputPump {
public:
    /// Injects the event when it is input; returns true when it was consumed. windowSize is in SDL's
    /// window coordinates (mouse events), drawableSize in pixels (the screen Input reports in).
    static bool Handle(const SDL_Event& event, glm::vec2 windowSize, glm::vec2 drawableSize);
    /// The Input key name of an SDL scancode, or "" for keys the table lacks.
    static std::string_view KeyName(SDL_Scancode scancode);
    /// Forgets the finger that drives the pointer, so the next finger down takes it (the engine's reset).
    static void Reset();
};

} // namespace engine
