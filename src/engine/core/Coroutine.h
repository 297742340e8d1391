#pragma once
// Coroutines: C++20 coroutines owned by a component, resumed by the player loop.
//
//   Coroutine Blink() {
//       co_await WaitSeconds(0.5f);   // scaled game time
//       co_await NextFrame();
//       co_await Other();             // runs another coroutine to its end
//   }
//   StartCoroutine(Blink());
//
// A coroutine runs at once up to its first wait. It stops (its frame is destroyed, locals included) when
// its component's object is deactivated or destroyed, or when stopped by handle.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class CoroutineTask;

/// Identifies a started coroutine; 0 means none.
struct CoroutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class [[nodiscard]] Coroutine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation; // the coroutine awaiting this one, if any
        CoroutineTask* task = nullptr;        // the scheduled task this frame runs under
        std::exception_ptr exception;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Release(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a coroutine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().continuation = parent;
        handle_.promise().task = parent.promise().task;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().exception) {
            std::rethrow_exception(handle_.promise().exception);
        }
    }

private:
    void Release() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

/// What a suspended coroutine waits for.
enum class EWaitKind { NextFrame, Seconds, RealSeconds, Until, FixedStep, EndOfFrame };

/// The shared body of the wait awaitables: records the wait on the running task.
struct WaitAwaiter {
    EWaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h);
    void await_resume() const noexcept {}
};

/// Resumes after this many seconds of scaled game time (never while timeScale stays 0).
inline WaitAwaiter WaitSeconds(double seconds) {
    return {EWaitKind::Seconds, seconds, {}};
}
/// Resumes after this many seconds of unscaled time.
inline WaitAwaiter WaitRealSeconds(double seconds) {
    return {EWaitKind::RealSeconds, seconds, {}};
}
/// Resumes in the next frame's coroutine phase.
inline WaitAwaiter NextFrame() {
    return {EWaitKind::NextFrame, 0, {}};
}
/// Resumes at the end of this frame, after rendering.
inline WaitAwaiter EndOfFrame() {
    return {EWaitKind::EndOfFrame, 0, {}};
}
/// Resumes after the next fixed step's FixedUpdate.
inline WaitAwaiter WaitFixedStep() {
    return {EWaitKind::FixedStep, 0, {}};
}
/// Resumes in the first coroutine phase in which the predicate holds (checked once per frame).
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {EWaitKind::Until, 0, std::move(predicate)};
}

} // namespace engine
