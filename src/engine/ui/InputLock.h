#pragma once
// InputLock: closes all UI input for a moment after an accepted press, so a double tap does not run two
// actions. While it is closed the EventSystem is switched off; a press that began before stays tracked
// (see EventSystem), so its release still ends it.
//
// The open flag may be one the owner keeps (a game that reads its own flag sees the lock's state), and
// the timer that opens the lock again is a delayed call of a component the owner names: the timer dies
// with that component, and every lock of the same InputLock restarts the same timer. The InputLock must
// live as long as its timer owner (a static, or a member of the owner itself).
#include <functional>

namespace engine {

class Component;

class InputLock {
public:
    /// Names the component whose delayed call opens the lock again; asked at each timed lock, so a
    /// component rebuilt with its scene is found again. It must not return nullptr.
    using TimerOwner = std::function<Component*()>;

    /// The name of the delayed call that opens the lock, on the timer owner.
    static constexpr const char* TIMER_NAME = "EnableTouch";

    /// A lock that keeps its own open flag (open at first).
    explicit InputLock(TimerOwner timerOwner);
    /// A lock whose open flag is `open`, kept by the owner; `open` must outlive the lock.
    InputLock(bool& open, TimerOwner timerOwner);
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

    /// True while input is open.
    bool IsOpen() const { return *open_; }
    /// Whether input is open; when it is and lockOnAccept is set, closes it for seconds. A press that
    /// gets true goes ahead; one that gets false does nothing.
    bool TryPress(float seconds, bool lockOnAccept = true);
    /// Closes input and (re)starts the timer that opens it again after seconds of game time.
    void CloseFor(float seconds);
    /// Closes input until Open; a pending timer still opens it when it runs.
    void Close();
    /// Opens input at once; a pending timer still runs, harmlessly.
    void Open();

private:
    bool ownOpen_ = true;
    bool* open_ = &ownOpen_;
    TimerOwner timerOwner_;
};

} // namespace engine
