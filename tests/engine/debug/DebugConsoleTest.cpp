/*
 * Feeds DebugConsole hand-made SDL events without a window, then draws it into a bare ImGui
 * context. The open state, the options pointer and the fingers on the screen are static state, so
 * the tests reset the console around their work. HandleEvent returns true when the console keeps
 * an event for itself and false when the game should get it, and IsOpen shows whether the event
 * toggled the console.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/debug/OptionsContainer.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace {

using engine::DebugConsole;

// The event is zeroed first, so the fields not set here have fixed values. A nonzero repeat marks
// the extra key-downs SDL sends while a key is held.
SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    return e;
}

class DebugConsoleGesture : public ::testing::Test {
protected:
    void SetUp() override { DebugConsole::Reset(); }
    void TearDown() override { DebugConsole::Reset(); }
};

TEST_F(DebugConsoleGesture, F1OpensAndClosesAndIsKeptFromTheGame) {
    ASSERT_TRUE(DebugConsole::IsAvailable()); // debug builds always carry it
    EXPECT_TRUE(DebugConsole::HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F1)));
    EXPECT_TRUE(DebugConsole::IsOpen());
    // The release is kept back too, so the game does not see a key-up without its key-down.
    EXPECT_TRUE(DebugConsole::HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_F1)));
    // A held key's repeats do not flicker it.
    EXPECT_TRUE(DebugConsole::HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F1, 1)));
    EXPECT_TRUE(DebugConsole::IsOpen());
    // This differs from the repeat above only in its repeat value of 0, and that alone makes it a
    // new press which closes the console.
    DebugConsole::HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F1));
    EXPECT_FALSE(DebugConsole::IsOpen());
}

TEST_F(DebugConsoleGesture, OtherKeysAndFewerFingersReachTheGame) {
    EXPECT_FALSE(DebugConsole::HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F2)));
    EXPECT_FALSE(DebugConsole::HandleEvent(Finger(SDL_FINGERDOWN, 1)));
    EXPECT_FALSE(DebugConsole::HandleEvent(Finger(SDL_FINGERDOWN, 2)));
    EXPECT_FALSE(DebugConsole::IsOpen());
}

TEST_F(DebugConsoleGesture, ThreeFingersToggleOnceUntilEveryFingerLifts) {
    DebugConsole::HandleEvent(Finger(SDL_FINGERDOWN, 1));
    DebugConsole::HandleEvent(Finger(SDL_FINGERDOWN, 2));
    EXPECT_TRUE(DebugConsole::HandleEvent(Finger(SDL_FINGERDOWN, 3)));
    EXPECT_TRUE(DebugConsole::IsOpen());
    // Lifting and setting one finger again while the others rest is the same touch.
    DebugConsole::HandleEvent(Finger(SDL_FINGERUP, 3));
    DebugConsole::HandleEvent(Finger(SDL_FINGERDOWN, 3));
    EXPECT_TRUE(DebugConsole::IsOpen());
    // Finger 3 was set down again above, so all three are still touching and must lift before the
    // gesture can count anew.
    for (SDL_FingerID id : {1, 2, 3}) {
        DebugConsole::HandleEvent(Finger(SDL_FINGERUP, id));
    }
    // Three new touches toggle again. The console was open, so it ends up closed.
    for (SDL_FingerID id : {4, 5, 6}) {
        DebugConsole::HandleEvent(Finger(SDL_FINGERDOWN, id));
    }
    EXPECT_FALSE(DebugConsole::IsOpen());
}

TEST_F(DebugConsoleGesture, ResetClosesAndForgetsTheOptionsAndTheFingers) {
    engine::OptionsContainer options;
    DebugConsole::SetOptions(&options);
    DebugConsole::HandleEvent(Finger(SDL_FINGERDOWN, 1));
    DebugConsole::HandleEvent(Finger(SDL_FINGERDOWN, 2));
    // Opened directly rather than by a third finger, so exactly two fingers are on record when
    // Reset runs.
    DebugConsole::SetOpen(true);
    DebugConsole::Reset();
    EXPECT_FALSE(DebugConsole::IsOpen());
    EXPECT_EQ(DebugConsole::Options(), nullptr);
    // Two fingers remembered from before the reset would make this single finger the third.
    EXPECT_FALSE(DebugConsole::HandleEvent(Finger(SDL_FINGERDOWN, 9)));
    EXPECT_FALSE(DebugConsole::IsOpen());
}

// The console's window, drawn into an ImGui context without backends: every category and entry shows, and
// Begin/End pairs stay balanced (ImGui asserts otherwise) for each kind of entry.
TEST(DebugConsoleWindow, DrawsEveryKindOfEntryIntoAFrame) {
    engine::OptionsContainer options;
    float f = 1.0f;
    int i = 2;
    bool b = true;
    options.AddFloat(
        "F", "Jump", "Power", 0.5f, 1.5f, [&] { return f; }, [&](float v) { f = v; });
    options.AddInt(
        "I", "Jump", "Flips", 1, 5, [&] { return i; }, [&](int v) { i = v; });
    options.AddBool(
        "B", "General", "Shadow", [&] { return b; }, [&](bool v) { b = v; });
    options.AddAction("Go", "Utilities", "Go", [] {});
    DebugConsole::Reset();
    DebugConsole::SetOptions(&options);
    DebugConsole::SetOpen(true);

    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With no file name ImGui neither loads nor saves window settings, so the result does not
    // depend on an earlier run.
    io.IniFilename = nullptr;
    // No platform backend fills in the display size and frame time, so they are set by hand before
    // NewFrame.
    io.DisplaySize = ImVec2(540, 960);
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    // NewFrame needs a built font atlas, and asking for the pixels builds it. The pixels
    // themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    int vertices = 0;
    // ImGui may hide a new window in its first frame while it measures the content, so the vertex
    // count kept is that of the second.
    for (int frame = 0; frame < 2; ++frame) {
        ImGui::NewFrame();
        DebugConsole::DrawWindow();
        ImGui::Render();
        // The draw data belongs to the context, so the number is copied out before the context is
        // destroyed.
        vertices = ImGui::GetDrawData()->TotalVtxCount;
    }
    ImGui::DestroyContext(context);
    // The console holds a pointer to the local options, which must be dropped before they go out
    // of scope.
    DebugConsole::Reset();
    EXPECT_GT(vertices, 0);
    EXPECT_EQ(f, 1.0f); // drawing alone changes nothing
    EXPECT_EQ(i, 2);
    EXPECT_TRUE(b);
}

} // namespace
