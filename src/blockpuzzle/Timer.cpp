#include "blockpuzzle/Timer.h"

#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/StackManager.h"

#include "engine/ui/Image.h"

#include <algorithm>

namespace blockpuzzle {

void Timer::Start() {
    ResumeTimer();
}

bool Timer::IsTicking() const {
    return IsInvoking("ElapseTimer");
}

bool Timer::IsPlayPossible() {
    // A window over the gameplay screen (pause, help, the quit question) stops play and the clock. Play
    // begins once the start's help check has run (the tray is dealt then) and no first-time help is due.
    const GamePlay* play = GamePlay::Current();
    if (play != nullptr && play->IsHelpDue()) {
        return false;
    }
    StackManager* stack = StackManager::Current();
    return stack == nullptr || stack->TopIs("GamePlay");
}

void Timer::ElapseTimer() {
    if (!IsPlayPossible()) {
        return;
    }
    timeRemaining -= TICK;
    SetTimeSlider(timeRemaining);
}

void Timer::SetTimeSlider(float remaining) {
    if (remaining <= 0.0f) {
        PauseTimer();
        if (GamePlay* play = GamePlay::Current()) {
            play->OnTimeOver();
        }
        return;
    }
    if (engine::Image* image = imageProgress.Get()) {
        image->fillAmount = std::max(0.0f, remaining / static_cast<float>(std::max(1, MaxTimeCounter)));
    }
}

void Timer::AddSeconds(int secondsToAdd) {
    timeRemaining = std::clamp(timeRemaining + static_cast<float>(secondsToAdd), 0.0f,
                               static_cast<float>(MaxTimeCounter));
}

void Timer::PauseTimer() {
    CancelInvoke("ElapseTimer");
}

void Timer::ResumeTimer() {
    if (!IsTicking()) {
        InvokeRepeating("ElapseTimer", TICK, TICK, [this] { ElapseTimer(); });
    }
}

} // namespace blockpuzzle
