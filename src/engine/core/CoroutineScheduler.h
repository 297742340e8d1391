#pragma once
// CoroutineScheduler: holds every running coroutine and resumes each in the phase of the loop its wait names.
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

#include <cstddef>

namespace engine {

class Component;

/// One started coroutine: its root frame, the frame to resume next and what it waits for.
class CoroutineTask {
public:
    std::uint64_t id = 0;
    ObjectId owner;
    Coroutine root;
    std::coroutine_handle<> resumePoint;
    EWaitKind wait = EWaitKind::NextFrame;
    double due = 0;
    std::function<bool()> predicate;
    long frameSuspended = 0;
    std::uint64_t passSuspended = 0;
    bool running = false;
    bool cancelled = false;
};

class CoroutineScheduler {
public:
    /// Starts a coroutine for owner and runs it up to its first wait.
    static CoroutineHandle Start(Component& owner, Coroutine coroutine);
    /// Stops one coroutine; safe from inside the coroutine itself (it ends when it next suspends).
    static void Stop(CoroutineHandle handle);
    /// Stops every coroutine the component owns.
    static void StopAll(const Component& owner);
    /// Resumes the waits of the frame's coroutine phase: next frame, seconds, real seconds, until.
    static void RunFramePhase();
    /// Resumes the coroutines waiting for a fixed step; called after each fixed step's FixedUpdate.
    static void RunFixedStepPhase();
    /// Resumes the coroutines waiting for the end of the frame.
    static void RunEndOfFramePhase();
    /// Number of coroutines still running.
    static std::size_t Count();
    /// Destroys every coroutine (loop reset).
    static void Clear();

    /// Wait-side: records what the running task waits for. Called by the awaitables.
    static void Suspend(CoroutineTask& task, std::coroutine_handle<> leaf, const WaitAwaiter& wait);
};

} // namespace engine
