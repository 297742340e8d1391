#pragma once
// InvokeScheduler: delayed and repeating calls by name, run in the loop's coroutine phase.
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {

class InvokeScheduler {
public:
    /// Schedules fn for owner after delay seconds of game time; repeats every rate seconds when rate > 0.
    static void Add(ObjectId owner, std::string name, float delay, float rate, std::function<void()> fn);
    /// Cancels the owner's calls of that name; an empty name cancels all of the owner's calls.
    static void Cancel(ObjectId owner, const std::string& name);
    /// True when the owner has a pending call of that name (any call for an empty name).
    static bool IsPending(ObjectId owner, const std::string& name);
    /// Runs the calls that are due. Calls whose owner is dead are dropped without running.
    static void Run();
    static void Clear();
};

} // namespace engine
