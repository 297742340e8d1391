// SdlInputPump: SDL's events become Input state — window coordinates and touch fractions become screen
// pixels from the bottom left, the first finger drives the pointer, repeats and synthetic mouse events
// from touches are not counted twice.
#include "engine/input/SdlInputPump.h"

#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::SdlInputPump;

const glm::vec2 WINDOW{540, 960};
const glm::vec2 DRAWABLE{1080, 1920}; // a high-DPI window: two pixels per window unit

SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputPumpTest : public testing_support::TestWorld {
protected:
    void Pump(const SDL_Event& e) { SdlInputPump::Handle(e, WINDOW, DRAWABLE); }
};

TEST_F(SdlInputPumpTest, KeysArriveByNameAndRepeatsAreNotNewPresses) {
    Pump(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
    Pump(Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
    Step();
    EXPECT_TRUE(Input::GetBackDown());
    EXPECT_TRUE(Input::GetKeyDown("LeftShift"));
    Pump(Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, 1)); // auto-repeat
    Step();
    EXPECT_FALSE(Input::GetKeyDown("LeftShift"));
    EXPECT_TRUE(Input::GetKey("LeftShift"));
    EXPECT_EQ(SdlInputPump::KeyName(SDL_SCANCODE_F12), "F12");
    EXPECT_EQ(SdlInputPump::KeyName(SDL_SCANCODE_7), "Alpha7");
    EXPECT_EQ(SdlInputPump::KeyName(SDL_SCANCODE_Q), "Q");
    EXPECT_EQ(SdlInputPump::KeyName(SDL_SCANCODE_KP_5), "");
}

TEST_F(SdlInputPumpTest, TheMouseBecomesThePointerInScreenPixelsFromTheBottomLeft) {
    Pump(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(20, 1920 - 40));
    Pump(Mouse(SDL_MOUSEMOTION, 270, 480));
    Pump(Mouse(SDL_MOUSEBUTTONUP, 270, 480));
    Step();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(540, 960));
}

TEST_F(SdlInputPumpTest, TheFirstFingerDrivesThePointerAndItsMouseEchoIsIgnored) {
    Pump(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    Pump(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID)); // SDL's echo of the touch
    Pump(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));                   // a second finger
    Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(540, 1440));
    Pump(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f)); // lifting the second finger changes nothing
    Step();
    EXPECT_TRUE(Input::GetPointer());
    Pump(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    Pump(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    Step();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(270, 960));
}

TEST_F(SdlInputPumpTest, AResetLetsTheNextFingerDriveThePointerWhenTheLastOneNeverLifted) {
    Pump(
        Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)); // its lift is never seen: the window lost focus, a test ended
    Step();
    engine::Engine::Reset();
    Pump(Finger(SDL_FINGERDOWN, 8, 0.25f, 0.25f));
    Step();
    EXPECT_TRUE(Input::GetPointerDown()) << "a finger of before the reset still held the pointer";
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(270, 1440));
}

} // namespace
