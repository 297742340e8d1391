#pragma once
// Timer: the countdown of the timed modes. Ticks every 0.1 s from when its object starts, but only while
// the gameplay screen is the top window (no pause or help window over it); at 0 it stops and starts the
// time-over path once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cmath>

namespace engine {
class Image;
}

namespace blockpuzzle {

class Timer : public engine::Component {
public:
    static constexpr float TICK = 0.1f;
    /// The full time, in seconds.
    int MaxTimeCounter = 60;
    float timeRemaining = 60.0f;
    /// Its horizontal fill shows the time left.
    engine::Ref<engine::Image> imageProgress;

    void Start() override;
    void ElapseTimer();
    void SetTimeSlider(float remaining);
    /// Adds (or with a negative value takes) seconds, kept within 0 and MaxTimeCounter.
    void AddSeconds(int secondsToAdd);
    void PauseTimer();
    void ResumeTimer();
    /// The time left in whole seconds as the countdown shows it, rounded up (what a saved game stores, so
    /// a resumed game shows the time it was left with).
    int GetRemainingTime() const { return static_cast<int>(std::ceil(timeRemaining)); }
    void SetTime(int timeSeconds) { timeRemaining = static_cast<float>(timeSeconds); }
    bool IsTicking() const;
    /// True while the gameplay screen is the top window.
    static bool IsPlayPossible();
};

} // namespace blockpuzzle
