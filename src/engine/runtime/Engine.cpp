#include "engine/runtime/Engine.h"

#include "engine/anim/TweenManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundGroupManager.h"
#include "engine/core/Layers.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Random.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/debug/DebugConsole.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputPump.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Physics3DRaycaster.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/ui/UISystem.h"

#include <fmt/format.h>

#include <vector>

namespace engine {

namespace {
struct EngineState {
    // One entry per Start not yet stopped: the host to put back. A run started inside a test (the runner's
    // tests) nests, and its Stop gives the test its own host back.
    std::vector<std::unique_ptr<HostBridge>> previousHosts;
};
EngineState& EngineStatics() {
    static EngineState state;
    return state;
}

// The engine's statics that no installed subsystem resets itself. Installed subsystems add their own hooks
// when they install (event system, 2D physics, tweens). The static events lose their subscribers: one
// without an owner would otherwise outlive the test or run that made it.
void RegisterEngineResets() {
    ResetRegistry::Add("scene-events", [] { SceneManager::ClearEvents(); });
    ResetRegistry::Add("message-events", [] { MessageQueue::ClearEvents(); });
    ResetRegistry::Add("input", [] { Input::Reset(); });
    ResetRegistry::Add("sdl-finger", [] { SdlInputPump::Reset(); });
    ResetRegistry::Add("layers", [] { Layers::Reset(); });
    ResetRegistry::Add("headless-screen",
                       [] { Renderer::SetHeadlessScreenSize(DefaultEngineDef().headlessScreenSize); });
    ResetRegistry::Add("sound-mute", [] { SoundGroupManager::UnmuteAll(); });
    ResetRegistry::Add("debug-console", [] { DebugConsole::Reset(); });
}

bool OpenPrefs(const EngineDef& def, std::string* error) {
    switch (def.prefs) {
    case EPrefsStore::Default:
        PlayerPrefs::Close(); // the default store opens on first use
        return true;
    case EPrefsStore::InMemory:
        PlayerPrefs::OpenInMemory();
        return true;
    case EPrefsStore::File:
        if (PlayerPrefs::Open(def.prefsPath)) {
            return true;
        }
        if (error != nullptr) {
            *error = fmt::format("cannot open the store '{}'", def.prefsPath.string());
        }
        return false;
    }
    return true;
}

// The subsystems in the order their frame phases expect. Systems stay installed across resets; installing
// again only replaces them.
void InstallSystems(const EngineDef& def) {
    UISystem::Install(); // input, then the event system that reads it, then the layouts
    Physics2D::Install();
    Physics2DRaycaster::Install();
    Physics3D::Install();
    Physics3DRaycaster::Install();
    TweenManager::Install();
    if (def.audio != EEngineAudio::Off) {
        Audio::Init(def.audio == EEngineAudio::Headless); // a missing device is one warning
    }
    // The debug console installs here once it exists.
    EventSystem::Reset();
    RegisterEngineComponents(); // what prefabs may place
}
} // namespace

bool Engine::Start(EngineDef def, std::string* error) {
    EngineState& s = EngineStatics();
    RegisterEngineResets();
    PlayerLoop::Reset();
    Random::InitState(def.seed);
    Renderer::SetHeadlessScreenSize(def.headlessScreenSize);
    const bool prefsOpen = OpenPrefs(def, error);
    s.previousHosts.push_back(HostBridge::Install(std::move(def.host)));
    InstallSystems(def);
    return prefsOpen;
}

void Engine::Quit() {
    PlayerLoop::Shutdown();
}

void Engine::Reset() {
    PlayerLoop::Reset();
}

void Engine::Stop() {
    EngineState& s = EngineStatics();
    if (s.previousHosts.empty()) {
        return;
    }
    Reset();
    // Clips still being made on the library's workers read the synthesiser's tables; they finish here, not
    // after the program's statics are gone.
    AudioClipLibrary::WaitUntilPrepared();
    HostBridge::Install(std::move(s.previousHosts.back()));
    s.previousHosts.pop_back();
    PlayerPrefs::Close();
}

bool Engine::IsStarted() {
    return !EngineStatics().previousHosts.empty();
}

} // namespace engine
