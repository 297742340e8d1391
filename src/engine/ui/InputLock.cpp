/*
 * Shuts UI input off after an accepted press and reopens it through a delayed call on the owner's
 * component. Close and Open change the flag and the EventSystem together, so both agree after
 * either call.
 */
#include "engine/ui/InputLock.h"

#include "engine/core/Component.h"
#include "engine/input/EventSystem.h"

#include <cassert>
#include <utility>

namespace engine {

InputLock::InputLock(TimerOwner timerOwner) : timerOwner_(std::move(timerOwner)) {}

InputLock::InputLock(bool& open, TimerOwner timerOwner) : open_(&open), timerOwner_(std::move(timerOwner)) {}

bool InputLock::TryPress(float seconds, bool lockOnAccept) {
    // Read before CloseFor clears the flag; otherwise the press that starts the lock would itself
    // be refused.
    const bool open = IsOpen();
    if (open && lockOnAccept) {
        CloseFor(seconds);
    }
    return open;
}

void InputLock::CloseFor(float seconds) {
    Close();
    // The owner is asked after closing: one made on demand awakes with input already closed.
    Component* owner = timerOwner_ ? timerOwner_() : nullptr;
    assert(owner != nullptr && "InputLock: the timer owner returned nullptr; give the lock a live component");
    if (owner == nullptr) {
        return;
    }
    // Without this cancel, an earlier lock's timer could reopen input before the new time is up.
    owner->CancelInvoke(TIMER_NAME);
    owner->Invoke(TIMER_NAME, seconds, [this] { Open(); });
}

void InputLock::Close() {
    *open_ = false;
    EventSystem::SetEnabled(false);
}

void InputLock::Open() {
    *open_ = true;
    EventSystem::SetEnabled(true);
}

} // namespace engine
