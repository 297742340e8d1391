#pragma once
// ResetRegistry: the named hooks that return static state to its start value. PlayerLoop::Reset runs them
// in the order they were added, after the scenes and the core schedulers are cleared, so a hook may assume
// no object is alive. Every static that outlives a scene registers here: the engine's subsystems when they
// are installed, each game from the one function its app and its test fixture call (static libraries drop
// unreferenced self-registering objects, so registration is always an explicit call).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class ResetRegistry {
public:
    /// Adds a hook; a name already present keeps its place and takes the new function, so registering
    /// twice (a subsystem installed again, a second fixture) is harmless.
    static void Add(std::string name, std::function<void()> hook);
    /// Removes the hook of that name; unknown names are ignored.
    static void Remove(const std::string& name);
    /// True when a hook of that name is registered.
    static bool Has(const std::string& name);
    /// The registered names in the order the hooks run.
    static std::vector<std::string> Names();
    /// Runs every hook once, in order. A hook that throws is logged and the others still run. A hook added
    /// while they run waits for the next call.
    static void RunAll();
};

} // namespace engine
