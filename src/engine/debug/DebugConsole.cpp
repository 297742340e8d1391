/*
 * Keeps the console's state in one static object and drives it from two sides: SDL events arrive
 * through HandleEvent, and the player loop calls RenderFrame. Gestures flip the open flag, which
 * decides whether ImGui receives events and whether a frame is drawn. Both also need the context
 * that Attach creates, so an open flag without a context shows nothing.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/debug/OptionsTab.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <set>

namespace engine {

namespace {

constexpr const char* SYSTEM_NAME = "debug-console";

struct ConsoleState {
    bool open = false;
    ImGuiContext* context = nullptr;
    // Borrowed from the game and not deleted here; nullptr when nothing is registered.
    OptionsContainer* options = nullptr;
    /// Fingers down now; the gesture fires once when the count reaches TAP_FINGERS and waits for every
    /// finger to lift before it can fire again.
    std::set<SDL_FingerID> fingers;
    bool gestureFired = false;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

bool IsPointerEvent(Uint32 type) {
    switch (type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return true;
    default:
        return false;
    }
}

bool IsKeyEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT;
}

} // namespace

bool DebugConsole::IsAvailable() {
#ifdef NDEBUG
    return PlayerPrefs::GetInt(SETTING_KEY, 0) != 0;
#else
    return true;
#endif
}

bool DebugConsole::Attach(Window& window, std::string* error) {
    ConsoleState& s = State();
    // A second call keeps the existing context. An unavailable console also counts as success, so
    // a caller that needs to know the difference asks IsAttached.
    if (s.context != nullptr || !IsAvailable()) {
        return true;
    }
    IMGUI_CHECKVERSION();
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the console keeps no layout file in the working folder
    ImGui::StyleColorsDark();
#ifdef MINIBOX_GLES
    // ImGui puts this line at the head of its shaders, so it must suit the window's GL context: ES
    // 3.00 here, desktop 3.30 core below.
    const char* glsl = "#version 300 es";
#else
    const char* glsl = "#version 330 core";
#endif
    if (!ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.context())) {
        if (error != nullptr) {
            *error = "debug console: the SDL2 backend did not start";
        }
        // A null context is what marks the console as detached, so a failed start destroys it and
        // clears the pointer; a later Attach can then try again.
        ImGui::DestroyContext(s.context);
        s.context = nullptr;
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init(glsl)) {
        if (error != nullptr) {
            *error = "debug console: the OpenGL3 backend did not start";
        }
        // The SDL2 backend has already started at this point and must shut down while its context
        // still exists.
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(s.context);
        s.context = nullptr;
        return false;
    }
    // Installed last, so RenderFrame cannot run before both backends are ready.
    PlayerLoop::AddSystem(EPlayerLoopPhase::Render, SYSTEM_NAME, [] { RenderFrame(); });
    return true;
}

void DebugConsole::Detach() {
    ConsoleState& s = State();
    if (s.context == nullptr) {
        return;
    }
    // Undoes Attach in reverse: drawing stops first, then the backends go, then the context they
    // depend on.
    PlayerLoop::RemoveSystem(SYSTEM_NAME);
    // ImGui calls act on the current context, which other code may have switched, for example a
    // test drawing into its own.
    ImGui::SetCurrentContext(s.context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(s.context);
    s.context = nullptr;
}

bool DebugConsole::IsAttached() {
    return State().context != nullptr;
}

bool DebugConsole::HandleEvent(const SDL_Event& event) {
#ifdef NDEBUG
    // A release build attaches only when the setting allows it; the store is not read per event.
    if (State().context == nullptr) {
        return false;
    }
#endif
    // Gestures come before the open check because they must also work while the console is closed.
    if (HandleGesture(event)) {
        return true;
    }
    ConsoleState& s = State();
    if (!s.open || s.context == nullptr) {
        return false;
    }
    ImGui::SetCurrentContext(s.context);
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    // ImGui updates these flags in NewFrame, so they reflect the last drawn frame. Other event
    // types, such as window events, reach ImGui too but are still left to the game.
    return (IsPointerEvent(event.type) && io.WantCaptureMouse) ||
           (IsKeyEvent(event.type) && io.WantCaptureKeyboard);
}

bool DebugConsole::HandleGesture(const SDL_Event& event) {
    ConsoleState& s = State();
    switch (event.type) {
    case SDL_KEYDOWN:
        if (event.key.keysym.scancode != SDL_SCANCODE_F1) {
            return false;
        }
        // Holding F1 sends repeated key-downs: only the first toggles, or the console would
        // flicker, yet the repeats are still kept from the game.
        if (event.key.repeat == 0) {
            Toggle();
        }
        return true;
    case SDL_KEYUP:
        // The release is swallowed as well, so the game never sees F1 go up without having seen it
        // go down.
        return event.key.keysym.scancode == SDL_SCANCODE_F1;
    case SDL_FINGERDOWN:
        s.fingers.insert(event.tfinger.fingerId);
        // Fingers one and two only join the set; the third toggles the console and is consumed. A
        // fourth finds gestureFired set and does not toggle again.
        if (!s.gestureFired && static_cast<int>(s.fingers.size()) >= TAP_FINGERS) {
            s.gestureFired = true;
            Toggle();
            return true;
        }
        return false;
    case SDL_FINGERUP:
        s.fingers.erase(event.tfinger.fingerId);
        // Lifting one of three fingers and putting it back brings the count to 3 again without a
        // second toggle, since only an empty set rearms the gesture.
        if (s.fingers.empty()) {
            s.gestureFired = false;
        }
        return false;
    default:
        return false;
    }
}

bool DebugConsole::IsOpen() {
    return State().open;
}

void DebugConsole::SetOpen(bool open) {
    State().open = open;
}

void DebugConsole::Toggle() {
    State().open = !State().open;
}

void DebugConsole::SetOptions(OptionsContainer* options) {
    State().options = options;
}

OptionsContainer* DebugConsole::Options() {
    return State().options;
}

void DebugConsole::DrawWindow() {
    // FirstUseEver applies the position and size only while ImGui has none stored for this window,
    // so the user's moving and resizing last as long as the context.
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(460, 560), ImGuiCond_FirstUseEver);
    bool open = State().open;
    if (ImGui::Begin("Debug Console", &open)) {
        if (ImGui::BeginTabBar("tabs")) {
            if (ImGui::BeginTabItem("Options")) {
                OptionsTab::Draw(State().options);
                ImGui::EndTabItem();
            }
            ImGui::EndTabBar();
        }
    }
    // End must follow Begin even when Begin returns false for a collapsed window, whereas the tab
    // calls are ended only when their begin returned true.
    ImGui::End();
    State().open = open; // the window's close box
}

void DebugConsole::RenderFrame() {
    ConsoleState& s = State();
    if (!s.open || s.context == nullptr || Renderer::IsNull()) {
        return;
    }
    ImGui::SetCurrentContext(s.context);
    // The backends go first because they supply what ImGui::NewFrame reads, such as the display
    // size, elapsed time and mouse position.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawWindow();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugConsole::Reset() {
    // The context and the render system stay in place, so the console can be opened again without
    // another Attach; only Detach frees them.
    ConsoleState& s = State();
    s.open = false;
    s.options = nullptr;
    s.fingers.clear();
    s.gestureFired = false;
}

} // namespace engine
