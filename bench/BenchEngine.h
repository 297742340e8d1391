#pragma once
// BenchEngine: how a benchmark case gets its engine — the program's one set-up (engine::Engine::Start with
// a definition), never subsystems installed by hand. Each case starts afresh: the engine of the case
// before is stopped first, so starts never nest and no state leaks from one case into the next. A case
// that prices the loop with fewer systems than the program runs takes the others out after the start.
#include "engine/runtime/EngineDef.h"

#include <initializer_list>
#include <string>

namespace bench {

class BenchEngine {
public:
    /// Stops the engine of the case before, if any, then starts it from def; the log stays off stderr.
    static void Restart(engine::EngineDef def = engine::DefaultEngineDef());
    /// Takes every system that Start installs out of the player loop, except those named in keep.
    static void KeepOnlySystems(std::initializer_list<std::string> keep);
};

} // namespace bench
