/*
 * Wraps a wait and a function call in a coroutine and starts it on the owner component, handing
 * back the handle the owner gives. The two variants in seconds share one coroutine; the one in
 * frames builds on WaitFrames.
 */
#include "common/Delay.h"

#include "engine/core/Component.h"

#include <algorithm>
#include <utility>

namespace common {

namespace {
// Parameters are taken by value: they live in the coroutine frame for as long as it waits.
engine::Coroutine AfterSeconds(double seconds, bool realtime, std::function<void()> fn) {
    if (realtime) {
        co_await engine::WaitRealSeconds(seconds);
    } else {
        co_await engine::WaitSeconds(seconds);
    }
    fn();
}

engine::Coroutine AfterFrames(int frames, std::function<void()> fn) {
    co_await WaitFrames(frames);
    fn();
}
} // namespace

engine::Coroutine WaitFrames(int frames) {
    // A count below 1 is raised to 1, so 0 or -2 still waits one frame, while 3 makes three
    // passes.
    for (int i = 0; i < std::max(frames, 1); ++i) {
        co_await engine::NextFrame();
    }
}

engine::CoroutineHandle Delay(engine::Component& owner, double seconds, std::function<void()> fn) {
    return owner.StartCoroutine(AfterSeconds(seconds, false, std::move(fn)));
}

engine::CoroutineHandle DelayRealtime(engine::Component& owner, double seconds, std::function<void()> fn) {
    return owner.StartCoroutine(AfterSeconds(seconds, true, std::move(fn)));
}

engine::CoroutineHandle DelayFrames(engine::Component& owner, int frames, std::function<void()> fn) {
    return owner.StartCoroutine(AfterFrames(frames, std::move(fn)));
}

} // namespace common
