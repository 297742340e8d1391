/*
 * Runs coroutines as tasks in one list. Start adds a task and resumes it at once; a wait awaitable
 * then reaches Suspend, which records on the task the frame to resume and what it waits for.
 * RunPhase, behind the three public phase methods, resumes tasks whose wait fits the phase and
 * cancels those whose owner is gone. Stopping sets a cancelled flag, and RemoveFinished erases
 * such tasks once depth is back to 0.
 */
#include "engine/core/CoroutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <vector>

namespace engine {

namespace {
struct SchedulerState {
    std::vector<std::unique_ptr<CoroutineTask>> tasks;
    std::uint64_t nextId = 1;
    std::uint64_t pass = 0; // counts phase runs so a task suspended in a pass is not resumed by it
    int depth = 0;          // > 0 while a phase runs: removal is deferred to its end
};
SchedulerState& CoroutineSchedulerStatics() {
    static SchedulerState state;
    return state;
}

void ReportException(CoroutineTask& task, std::exception_ptr error) {
    std::string where = "a destroyed object";
    if (auto* owner = static_cast<Component*>(Object::Resolve(task.owner))) {
        where = TypeName(typeid(*owner)) + " on '" + owner->gameObject().name() + "'";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("Coroutine of {} threw: {}", where, e.what());
    } catch (...) {
        Log::Error("Coroutine of {} threw an unknown exception", where);
    }
}

/// Resumes a task once; returns true when it is finished (done, failed or cancelled).
bool Resume(CoroutineTask& task) {
    task.running = true;
    // Continues the innermost suspended coroutine, not the root. When a child ends, its final
    // awaiter passes control to the parent, so one resume can run all the way to the root's end.
    task.resumePoint.resume();
    task.running = false;
    if (task.root.Done()) {
        // A child's exception is rethrown in its parent by await_resume, so just what the root
        // leaves uncaught arrives here.
        if (auto error = task.root.GetHandle().promise().exception) {
            ReportException(task, error);
        }
        return true;
    }
    return task.cancelled;
}

bool Ready(const CoroutineTask& task, EWaitKind phase, std::uint64_t pass) {
    if (task.cancelled || task.running || task.passSuspended >= pass) {
        return false;
    }
    switch (task.wait) {
    case EWaitKind::NextFrame:
        // The pass check alone would let a coroutine that suspends in frame 10, before that
        // frame's coroutine phase, resume in it, as the phase is a later pass. Comparing frames
        // holds it until frame 11.
        return phase == EWaitKind::NextFrame && task.frameSuspended < Time::currentFrame();
    case EWaitKind::Seconds:
        // The small margin absorbs rounding in the clock: with due at 12.5, a time of 12.4999995
        // already counts.
        return phase == EWaitKind::NextFrame && task.frameSuspended < Time::currentFrame() &&
               Time::time() + 1e-6 >= task.due;
    case EWaitKind::RealSeconds:
        return phase == EWaitKind::NextFrame && task.frameSuspended < Time::currentFrame() &&
               Time::unscaledTime() + 1e-6 >= task.due;
    case EWaitKind::Until:
        return phase == EWaitKind::NextFrame && task.frameSuspended < Time::currentFrame() &&
               task.predicate && task.predicate();
    case EWaitKind::FixedStep:
        return phase == EWaitKind::FixedStep;
    case EWaitKind::EndOfFrame:
        return phase == EWaitKind::EndOfFrame;
    }
    return false;
}

void RemoveFinished() {
    auto& s = CoroutineSchedulerStatics();
    // Erasing now would shift the indexes RunPhase is walking and could free a task that RunPhase
    // or Start still refers to.
    if (s.depth > 0) {
        return;
    }
    std::erase_if(s.tasks, [](const std::unique_ptr<CoroutineTask>& t) {
        if (t->running) {
            return false; // a frame is never destroyed while it executes
        }
        return t->cancelled || t->root.Done() || Object::Resolve(t->owner) == nullptr;
    });
}

void RunPhase(EWaitKind phase) {
    auto& s = CoroutineSchedulerStatics();
    const std::uint64_t pass = ++s.pass;
    ++s.depth;
    // The count is fixed up front, so tasks started during the phase wait for a later one. The
    // reference below survives the list growing because the list holds pointers to tasks.
    const std::size_t count = s.tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        CoroutineTask& task = *s.tasks[i];
        if (Object::Resolve(task.owner) == nullptr) {
            task.cancelled = true;
            continue;
        }
        if (Ready(task, phase, pass) && Resume(task)) {
            task.cancelled = true;
        }
    }
    --s.depth;
    RemoveFinished();
}
} // namespace

void WaitAwaiter::await_suspend(Coroutine::Handle h) {
    CoroutineTask* task = h.promise().task;
    if (task != nullptr) {
        CoroutineScheduler::Suspend(*task, h, *this);
    }
}

void CoroutineScheduler::Suspend(CoroutineTask& task, std::coroutine_handle<> leaf, const WaitAwaiter& wait) {
    task.resumePoint = leaf;
    task.wait = wait.kind;
    task.predicate = wait.predicate;
    task.frameSuspended = Time::currentFrame();
    task.passSuspended = CoroutineSchedulerStatics().pass;
    switch (wait.kind) {
    case EWaitKind::Seconds:
        task.due = Time::time() + wait.seconds;
        break;
    case EWaitKind::RealSeconds:
        task.due = Time::unscaledTime() + wait.seconds;
        break;
    default:
        task.due = 0;
        break;
    }
}

CoroutineHandle CoroutineScheduler::Start(Component& owner, Coroutine coroutine) {
    if (!coroutine.Valid()) {
        return {};
    }
    auto& s = CoroutineSchedulerStatics();
    auto task = std::make_unique<CoroutineTask>();
    task->id = s.nextId++;
    task->owner = owner.GetInstanceId();
    task->root = std::move(coroutine);
    // Must be set before the first resume: WaitAwaiter reads it to find the task, and an awaited
    // child copies it from its parent.
    task->root.GetHandle().promise().task = task.get();
    task->resumePoint = task->root.GetHandle();
    task->passSuspended = s.pass;
    CoroutineTask& ref = *task;
    s.tasks.push_back(std::move(task));
    // Copied before the resume, since a coroutine that finishes without waiting may be erased by
    // RemoveFinished below.
    const CoroutineHandle handle{ref.id};
    ++s.depth;
    if (Resume(ref)) {
        ref.cancelled = true;
    }
    --s.depth;
    RemoveFinished();
    return handle;
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    for (auto& task : CoroutineSchedulerStatics().tasks) {
        if (task->id == handle.id) {
            task->cancelled = true;
        }
    }
    RemoveFinished();
}

void CoroutineScheduler::StopAll(const Component& owner) {
    const ObjectId id = owner.GetInstanceId();
    for (auto& task : CoroutineSchedulerStatics().tasks) {
        if (task->owner == id) {
            task->cancelled = true;
        }
    }
    RemoveFinished();
}

void CoroutineScheduler::RunFramePhase() {
    RunPhase(EWaitKind::NextFrame);
}
void CoroutineScheduler::RunFixedStepPhase() {
    RunPhase(EWaitKind::FixedStep);
}
void CoroutineScheduler::RunEndOfFramePhase() {
    RunPhase(EWaitKind::EndOfFrame);
}

std::size_t CoroutineScheduler::Count() {
    std::size_t n = 0;
    for (auto& task : CoroutineSchedulerStatics().tasks) {
        // Tasks that ended during a running phase can still sit in the list, so they are filtered
        // out here.
        n += (!task->cancelled && !task->root.Done() && Object::Resolve(task->owner) != nullptr) ? 1 : 0;
    }
    return n;
}

void CoroutineScheduler::Clear() {
    auto& s = CoroutineSchedulerStatics();
    // nextId keeps counting, so a handle kept from before the reset can't match a newer task.
    s.tasks.clear();
    s.pass = 0;
    s.depth = 0;
}

} // namespace engine
