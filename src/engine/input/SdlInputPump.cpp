/*
 * Translates one SDL event at a time into Input calls, giving keys the names of Input's table and
 * converting positions to pixels with y up. Handle does the sorting: KeyName supplies key names,
 * FromWindow converts mouse positions and FromTouch converts finger positions. The one piece of
 * state kept between events is the id of the finger that drives the pointer, which a finger down
 * claims and its lift or Reset gives back.
 */
#include "engine/input/SdlInputPump.h"

#include "engine/input/Input.h"

#include <SDL_keyboard.h>

#include <string>

namespace engine {

namespace {

// Window coordinates (top left, y down) to screen pixels (bottom left, y up).
glm::vec2 FromWindow(float x, float y, glm::vec2 windowSize, glm::vec2 drawableSize) {
    // Mouse positions come in window units, which are fewer than pixels on a high-density display.
    // With a 400x300 window and an 800x600 drawable the scale is 2, so (100, 50) becomes (200,
    // 500). A window size of zero falls back to a scale of 1 and avoids dividing by zero.
    const glm::vec2 scale =
        windowSize.x > 0 && windowSize.y > 0 ? drawableSize / windowSize : glm::vec2(1.0f);
    return {x * scale.x, drawableSize.y - y * scale.y};
}

// Touch coordinates are fractions of the window (top left, y down).
glm::vec2 FromTouch(float x, float y, glm::vec2 drawableSize) {
    // The fractions need no window size: on an 800x600 drawable, (0.25, 0.1) becomes (200, 540).
    return {x * drawableSize.x, drawableSize.y - y * drawableSize.y};
}

// The finger that drives the pointer: the first one down, until it lifts.
SDL_FingerID& PrimaryFinger() {
    // -1 means that no finger drives the pointer.
    static SDL_FingerID finger = -1;
    return finger;
}

} // namespace

void SdlInputPump::Reset() {
    PrimaryFinger() = -1;
}

// Scancodes name physical key positions, so the result doesn't follow the keyboard layout. Each
// name must match Input's table exactly, since Input drops unknown names with a warning. The views
// point at literals or static strings and so outlive the call.
std::string_view SdlInputPump::KeyName(SDL_Scancode scancode) {
    // SDL numbers the letters in a row from A to Z, so the distance from A picks the letter: C is
    // 2 places on and gives "C".
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        return std::string_view(letters).substr(scancode - SDL_SCANCODE_A, 1);
    }
    switch (scancode) {
    case SDL_SCANCODE_1:
        return "Alpha1";
    case SDL_SCANCODE_2:
        return "Alpha2";
    case SDL_SCANCODE_3:
        return "Alpha3";
    case SDL_SCANCODE_4:
        return "Alpha4";
    case SDL_SCANCODE_5:
        return "Alpha5";
    case SDL_SCANCODE_6:
        return "Alpha6";
    case SDL_SCANCODE_7:
        return "Alpha7";
    case SDL_SCANCODE_8:
        return "Alpha8";
    case SDL_SCANCODE_9:
        return "Alpha9";
    // SDL places 0 after 9, so the digits don't run in the order of their values as the letters
    // do.
    case SDL_SCANCODE_0:
        return "Alpha0";
    case SDL_SCANCODE_SPACE:
        return "Space";
    case SDL_SCANCODE_RETURN:
        return "Return";
    case SDL_SCANCODE_ESCAPE:
        return "Escape";
    case SDL_SCANCODE_AC_BACK:
        return "Back";
    case SDL_SCANCODE_BACKSPACE:
        return "Backspace";
    case SDL_SCANCODE_TAB:
        return "Tab";
    case SDL_SCANCODE_DELETE:
        return "Delete";
    case SDL_SCANCODE_INSERT:
        return "Insert";
    case SDL_SCANCODE_HOME:
        return "Home";
    case SDL_SCANCODE_END:
        return "End";
    case SDL_SCANCODE_PAGEUP:
        return "PageUp";
    case SDL_SCANCODE_PAGEDOWN:
        return "PageDown";
    case SDL_SCANCODE_UP:
        return "UpArrow";
    case SDL_SCANCODE_DOWN:
        return "DownArrow";
    case SDL_SCANCODE_LEFT:
        return "LeftArrow";
    case SDL_SCANCODE_RIGHT:
        return "RightArrow";
    case SDL_SCANCODE_LSHIFT:
        return "LeftShift";
    case SDL_SCANCODE_RSHIFT:
        return "RightShift";
    case SDL_SCANCODE_LCTRL:
        return "LeftControl";
    case SDL_SCANCODE_RCTRL:
        return "RightControl";
    case SDL_SCANCODE_LALT:
        return "LeftAlt";
    case SDL_SCANCODE_RALT:
        return "RightAlt";
    case SDL_SCANCODE_MINUS:
        return "Minus";
    case SDL_SCANCODE_EQUALS:
        return "Equals";
    case SDL_SCANCODE_COMMA:
        return "Comma";
    case SDL_SCANCODE_PERIOD:
        return "Period";
    case SDL_SCANCODE_SLASH:
        return "Slash";
    case SDL_SCANCODE_SEMICOLON:
        return "Semicolon";
    case SDL_SCANCODE_APOSTROPHE:
        return "Quote";
    case SDL_SCANCODE_LEFTBRACKET:
        return "LeftBracket";
    case SDL_SCANCODE_RIGHTBRACKET:
        return "RightBracket";
    case SDL_SCANCODE_BACKSLASH:
        return "Backslash";
    case SDL_SCANCODE_GRAVE:
        return "BackQuote";
    case SDL_SCANCODE_MENU:
        return "Menu";
    default:
        break;
    }
    // F1 to F12 are also consecutive, so F5 lands on index 4. The range check keeps the index
    // inside the array; higher function keys get the empty name.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        static const std::string fkeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                            "F7", "F8", "F9", "F10", "F11", "F12"};
        return fkeys[scancode - SDL_SCANCODE_F1];
    }
    return "";
}

bool SdlInputPump::Handle(const SDL_Event& event, glm::vec2 windowSize, glm::vec2 drawableSize) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const std::string_view name = KeyName(event.key.keysym.scancode);
        // Auto-repeat of a known key counts as consumed but is not injected, so holding a key
        // queues one press. A key without a name is left to the caller.
        if (name.empty() || event.key.repeat != 0) {
            return !name.empty();
        }
        event.type == SDL_KEYDOWN ? Input::InjectKeyDown(name) : Input::InjectKeyUp(name);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as synthetic mouse events; the finger events below already handle them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        {
            const glm::vec2 p = FromWindow(static_cast<float>(event.button.x),
                                           static_cast<float>(event.button.y), windowSize, drawableSize);
            event.type == SDL_MOUSEBUTTONDOWN ? Input::InjectPointerDown(p) : Input::InjectPointerUp(p);
        }
        return true;
    // Motion is passed on whether or not a button is down, so the pointer position also follows a
    // hovering mouse.
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        Input::InjectPointerMove(FromWindow(static_cast<float>(event.motion.x),
                                            static_cast<float>(event.motion.y), windowSize, drawableSize));
        return true;
    case SDL_FINGERDOWN:
        // Further fingers are consumed without effect while one drives the pointer. If the first
        // lifts while a second is still down, the second doesn't take over; the next finger to go
        // down does.
        if (PrimaryFinger() == -1) {
            PrimaryFinger() = event.tfinger.fingerId;
            Input::InjectPointerDown(FromTouch(event.tfinger.x, event.tfinger.y, drawableSize));
        }
        return true;
    case SDL_FINGERMOTION:
        // Comparing ids keeps a second finger from pulling the pointer away from the first.
        if (event.tfinger.fingerId == PrimaryFinger()) {
            Input::InjectPointerMove(FromTouch(event.tfinger.x, event.tfinger.y, drawableSize));
        }
        return true;
    case SDL_FINGERUP:
        if (event.tfinger.fingerId == PrimaryFinger()) {
            // Giving up the id lets the next finger down start a new press. Lifting another finger
            // neither releases the pointer nor frees the id.
            PrimaryFinger() = -1;
            Input::InjectPointerUp(FromTouch(event.tfinger.x, event.tfinger.y, drawableSize));
        }
        return true;
    default:
        return false;
    }
}

} // namespace engine
