/*
 * Turns elapsed time into a position within a tween's legs and moves the tween there. GoTo and
 * Complete both end in Reach, which captures the start value, runs the callbacks in order and has
 * the subclass write the value through Apply. Seek calls Apply directly and leaves the progress
 * flags alone. A callback may kill the tween, so Reach checks for that before each further step.
 */
#include "engine/anim/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Accumulated frame times are not exact; a leg that ends within this of the clock counts as ended.
constexpr double TWEEN_TIME_EPSILON = 1e-6;
} // namespace

void Tween::SetTarget(const Object* object) {
    target_ = object;
    targetGameObject_ = {};
    if (auto* go = dynamic_cast<const GameObject*>(object)) {
        targetGameObject_ = go->GetInstanceId();
    } else if (auto* component = dynamic_cast<const Component*>(object)) {
        targetGameObject_ = component->gameObject().GetInstanceId();
    }
}

bool Tween::TargetDead() const {
    return HasTarget() && !target_;
}

double Tween::FullDuration() const {
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // A loops value of 0 counts as one leg. Delay 0.5, leg 2 and loops 3 give 6.5.
    return delay + LegDuration() * std::max(loops, 1);
}

TweenPosition Tween::Locate(double p) const {
    const double leg = LegDuration();
    const bool endless = loops < 0;
    const int count = std::max(loops, 1);
    const bool yoyo = loopType == ELoopType::Yoyo;
    if (leg <= 0.0 || (!endless && p >= leg * count - TWEEN_TIME_EPSILON)) {
        // At the end of the last leg (a zero-length tween is always there).
        const int last = endless ? 0 : count - 1;
        // An even number of yoyo legs ends back at the start: with loops 2, last is 1 and the time
        // is 0.
        const bool backward = yoyo && last % 2 == 1;
        return {backward ? 0.0 : leg, last, backward, !endless};
    }
    // For a yoyo with leg 2, p = 2.5 falls 0.5 s into leg 1; played backward, its time is 1.5.
    const int loop = static_cast<int>(std::floor(p / leg));
    const double into = std::clamp(p - loop * leg, 0.0, leg);
    const bool backward = yoyo && loop % 2 == 1;
    return {backward ? leg - into : into, loop, backward, false};
}

double Tween::EasedFraction(const TweenPosition& at) const {
    const double leg = LegDuration();
    const double linear = leg > 0.0 ? at.time / leg : 1.0;
    return Easing::Evaluate(ease, static_cast<float>(linear));
}

void Tween::GoTo(double t, bool callbacks) {
    if (killed || completed) {
        return;
    }
    const double p = t - delay;
    if (p < -TWEEN_TIME_EPSILON) {
        return;
    }
    lastP = std::max(p, 0.0);
    Reach(Locate(lastP), callbacks);
}

void Tween::Complete() {
    if (killed || completed) {
        return;
    }
    TweenPosition end;
    if (loops >= 0) {
        end = Locate(FullDuration() - delay);
    } else {
        // An endless tween has no last leg: finish the one it is in.
        end = Locate(lastP);
        end.time = end.backward ? 0.0 : LegDuration();
        end.done = true;
    }
    Reach(end, true);
}

void Tween::Reach(const TweenPosition& at, bool callbacks) {
    if (!started) {
        started = true;
        // A replay in a sequence clears started but not captured, so the first start value is
        // kept.
        if (!captured) {
            captured = true;
            Capture();
        }
        if (callbacks && onStart) {
            onStart();
            if (killed) {
                return;
            }
        }
    }
    Apply(at, callbacks);
    if (killed) {
        return;
    }
    if (callbacks && onUpdate) {
        onUpdate();
        if (killed) {
            return;
        }
    }
    if (at.done) {
        // Set before onComplete, so inside it the handle already reports an ended tween and a Kill
        // does nothing.
        completed = true;
        if (callbacks && onComplete) {
            onComplete();
        }
    }
}

void Tween::Seek(double t) {
    // Before Capture there is no start value to write from. A completed tween is still written,
    // which lets a sequence rewind it.
    if (!captured || killed) {
        return;
    }
    const double p = std::max(t - delay, 0.0); // Locate holds a finite tween at its end
    TweenPosition at = Locate(p);
    at.done = false;
    Apply(at, false);
}

void Tween::ResetProgress() {
    started = false;
    completed = false;
    lastP = 0;
}

} // namespace engine
