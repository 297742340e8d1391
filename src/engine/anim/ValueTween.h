#pragma once
// ValueTween<T>: a tween of one value reached through a getter and a setter, from the value the getter
// reports when the tween starts to `end`. Every typed tween (positions, scales, rotations, colours, sizes,
// alphas, rigid-body moves) is one of these with the matching accessors.
#include "engine/anim/Tween.h"

#include <functional>
#include <utility>

namespace engine {

template <class T> class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    /// Interpolates from a to b at a progress that may leave [0, 1] for overshooting curves.
    using Lerp = T (*)(const T& a, const T& b, float t);

    ValueTween(Getter get, Setter set, T end, float duration, Lerp lerp)
        : get_(std::move(get)), set_(std::move(set)), end_(end), duration_(duration), lerp_(lerp) {}

    double LegDuration() const override { return duration_ > 0 ? duration_ : 0.0; }

protected:
    void Capture() override { start_ = get_ ? get_() : end_; }
    void Apply(const TweenPosition& at, bool /*callbacks*/) override {
        if (set_) {
            set_(lerp_(start_, end_, static_cast<float>(EasedFraction(at))));
        }
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    float duration_;
    Lerp lerp_;
};

} // namespace engine
