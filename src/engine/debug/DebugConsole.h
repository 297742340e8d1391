#pragma once
// DebugConsole: the in-game developer console, drawn with Dear ImGui over the game on its SDL2 and OpenGL3
// backends. F1 or a three-finger tap opens and closes it. Debug builds always have it; a release build has
// it only while the preference SETTING_KEY is a non-zero int (`minibox prefs set DebugConsoleEnabled int 1`).
//
// The console knows no game: a game hands it one OptionsContainer, listed on the "Options" tab. The
// container must outlive its registration (a game's options live for the process; the engine's reset
// forgets the registration).
//
// Events: the platform offers every SDL event to HandleEvent first. While the console is open it takes the
// pointer and keys ImGui wants, so a press on a slider never reaches the game. The console draws in the
// player loop's Render phase after the renderer (Attach installs it), so the game's screenshots never
// contain it.
#include <SDL_events.h>

#include <string>

namespace engine {

class OptionsContainer;
class Window;

class DebugConsole {
public:
    /// The preference that enables the console in release builds.
    static constexpr const char* SETTING_KEY = "DebugConsoleEnabled";
    /// How many fingers down at once open or close it.
    static constexpr int TAP_FINGERS = 3;

    /// True when this build has the console: always in debug builds, behind SETTING_KEY in release.
    static bool IsAvailable();

    /// Creates the ImGui context and backends on the window's GL context and installs the "debug-console"
    /// render system. Does nothing (true) when the console is not available. False with error when a
    /// backend cannot start; the game runs on without the console.
    static bool Attach(Window& window, std::string* error);
    /// Removes the system and frees the ImGui context; before the window closes. Harmless when not attached.
    static void Detach();
    /// True between a successful Attach and Detach.
    static bool IsAttached();

    /// Handles the open gestures and, while open, feeds ImGui. True when the game must not see the event.
    /// A release build answers only once attached (the setting was on at Attach).
    static bool HandleEvent(const SDL_Event& event);

    static bool IsOpen();
    static void SetOpen(bool open);
    static void Toggle();

    /// The container the "Options" tab lists; nullptr for none.
    static void SetOptions(OptionsContainer* options);
    static OptionsContainer* Options();

    /// Builds the console's window into the current ImGui frame (between NewFrame and Render): a tab bar
    /// with the "Options" tab. Public so that a test can draw it into a context of its own.
    static void DrawWindow();

    /// Closed, no fingers down, no options: the engine's reset.
    static void Reset();

private:
    static bool HandleGesture(const SDL_Event& event);
    static void RenderFrame();
};

} // namespace engine
