#pragma once
// Timed sequences shared by the games: run a function after some seconds or frames, as a coroutine owned
// by a component, so it stops (without running) when that component's object is deactivated or destroyed.
//
//   common::Delay(*this, 10.0, [this] { loudspeakersEnabled = true; });
//
// The function never runs inside the call: the shortest delay ends in the next frame's coroutine phase.
// An inactive owner starts nothing (the engine logs a warning) and the handle is empty.
#include "engine/core/Coroutine.h"

#include <functional>

namespace engine {
class Component;
}

namespace common {

/// Calls fn after `seconds` of scaled game time (never while the time scale stays 0).
engine::CoroutineHandle Delay(engine::Component& owner, double seconds, std::function<void()> fn);
/// Calls fn after `seconds` of real time, whatever the time scale.
engine::CoroutineHandle DelayRealtime(engine::Component& owner, double seconds, std::function<void()> fn);
/// Calls fn in the coroutine phase `frames` frames from now (counts below 1 count as 1), whatever the
/// time scale.
engine::CoroutineHandle DelayFrames(engine::Component& owner, int frames, std::function<void()> fn);

/// Waits `frames` frames inside a coroutine (co_await common::WaitFrames(3)); counts below 1 count as 1.
engine::Coroutine WaitFrames(int frames);

} // namespace common
