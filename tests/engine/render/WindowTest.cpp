/*
 * Opens a hidden window from the default definition and feeds it hand-made SDL key events: a fresh
 * F11 press toggles fullscreen, while another key or a repeat is left unhandled. It skips where no
 * window can be opened.
 */
#include "engine/render/Window.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

SDL_Event Key(SDL_Keycode key) {
    // Zero initialisation leaves repeat at 0, so this is a fresh press unless the caller changes
    // it.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

TEST(Window, OpensPortraitByDefaultAndF11TogglesFullscreen) {
    const WindowDef def;
    EXPECT_EQ(def.width, 540);
    EXPECT_EQ(def.height, 960);
    WindowDef hidden = def;
    hidden.hidden = true;
    hidden.vsync = false;
    std::string error;
    std::unique_ptr<Window> window = Window::Create(hidden, &error);
    if (!window) {
        GTEST_SKIP() << "no display to open a window on (" << error << ")";
    }
    const glm::ivec2 drawable = window->DrawableSize();
    EXPECT_GT(drawable.y, drawable.x) << "portrait";
    EXPECT_FALSE(window->HandleEvent(Key(SDLK_F10)));
    EXPECT_FALSE(window->fullscreen());
    EXPECT_TRUE(window->HandleEvent(Key(SDLK_F11)));
    // Recorded, not asserted: the requirement is that the second press inverts it.
    const bool switched = window->fullscreen();
    EXPECT_TRUE(window->HandleEvent(Key(SDLK_F11)));
    EXPECT_EQ(window->fullscreen(), !switched);
    SDL_Event repeat = Key(SDLK_F11);
    repeat.key.repeat = 1;
    EXPECT_FALSE(window->HandleEvent(repeat)) << "a held key toggles once";
}

} // namespace
} // namespace engine::test
