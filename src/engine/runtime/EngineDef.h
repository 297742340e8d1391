#pragma once
// EngineDef: what a caller of Engine::Start chooses; everything else the engine sets up the same way for
// the program and for every test. Start from DefaultEngineDef() and change the fields you need:
//   auto def = engine::DefaultEngineDef();
//   def.host = std::make_unique<engine::ScriptedHost>();
//   engine::Engine::Start(std::move(def));
#include "engine/host/HostBridge.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

/// Where PlayerPrefs live for the run.
enum class EPrefsStore {
    Default,  ///< the user's store, opened at the default path on first use
    InMemory, ///< a fresh store in memory, gone when the run ends (tests)
    File,     ///< the SQLite file at EngineDef::prefsPath
};

/// Whether the audio device opens.
enum class EEngineAudio {
    Off,      ///< the device is left as it is; voices keep their clocks and play silently
    Headless, ///< SDL's dummy driver: the mixer runs, nothing is heard
    Device,   ///< the real output device; a missing one is one warning and the game runs silent
};

struct EngineDef {
    /// The bridge every host call goes through; may be empty (a silent host that records nothing).
    /// The host installed before Start is put back by Stop.
    std::unique_ptr<HostBridge> host;
    /// The preferences store; File opens prefsPath, which must then be set.
    EPrefsStore prefs = EPrefsStore::InMemory;
    std::filesystem::path prefsPath;
    /// The seed of the one random generator all game code draws from.
    std::uint32_t seed = 1;
    /// The audio device.
    EEngineAudio audio = EEngineAudio::Off;
    /// The screen the null renderer reports (pixels); a window reports its own.
    glm::ivec2 headlessScreenSize{1080, 1920};
};

/// The definition tests start from: in-memory prefs, seed 1, silent host, no audio device, 1080 × 1920.
EngineDef DefaultEngineDef();

} // namespace engine
