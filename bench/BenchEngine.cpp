/*
 * Gives a benchmark case a newly started engine, then optionally strips start-up systems by name;
 * stripping has to follow the restart, since the start installs them again.
 */
#include "BenchEngine.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <array>

namespace bench {

namespace {
// The player-loop systems Engine::Start installs (UI: input, event system, layouts; 2D physics; tweens).
constexpr std::array<const char*, 5> START_SYSTEMS = {"input", "eventsystem", "ui-layout", "Physics2D",
                                                      "Tweens"};
} // namespace

void BenchEngine::Restart(engine::EngineDef def) {
    engine::Log::SetStderrEnabled(false);
    engine::Engine::Stop();
    engine::Engine::Start(std::move(def));
}

void BenchEngine::KeepOnlySystems(std::initializer_list<std::string> keep) {
    for (const char* name : START_SYSTEMS) {
        // Names match exactly, case included: {"Physics2D"} takes out the other four, {} takes out
        // all five, and a name outside START_SYSTEMS changes nothing.
        if (std::find(keep.begin(), keep.end(), name) == keep.end()) {
            engine::PlayerLoop::RemoveSystem(name);
        }
    }
}

} // namespace bench
