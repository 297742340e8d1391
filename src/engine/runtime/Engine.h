#pragma once
// Engine: the one place that sets the engine up and puts it back, for the program and for every test.
//
//   Start  resets every static (scenes, schedulers, time, each ResetRegistry hook), seeds the random
//          generator, opens the preferences, installs the host, then installs the subsystems in order:
//          UI (input, event system, layouts), 2D physics and its raycaster, tweens, audio.
//   Quit   every live component hears OnApplicationQuit (games save there); every scene is unloaded.
//   Reset  every static back to its start value, subsystems kept installed.
//   Stop   Reset, then the host of before Start is put back and the preferences closed.
// Starts nest (a run of the program inside a test): each Stop puts back the host of its own Start.
//
// Statics outside the engine join the reset through ResetRegistry: each game registers its own from the
// function that its app and its test fixture call.
#include "engine/runtime/EngineDef.h"

#include <string>

namespace engine {

class Engine {
public:
    /// Sets the engine up from def. False, with the reason in error when given, when the preferences store
    /// cannot be opened; the engine is then started on an in-memory store.
    static bool Start(EngineDef def, std::string* error = nullptr);
    /// Sends OnApplicationQuit to every live component, then unloads every scene.
    static void Quit();
    /// Returns every static of the engine and of the registered games to its start value.
    static void Reset();
    /// Resets, puts back the host of before the matching Start and closes the preferences. Does nothing
    /// unless started.
    static void Stop();
    /// True between a Start and its Stop.
    static bool IsStarted();
};

} // namespace engine
