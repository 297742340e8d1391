#pragma once
// Sequence: a tween made of other tweens, intervals and callbacks placed on one timeline.
//   auto s = Sequence::Create();
//   s.AppendInterval(0.03f).Append(Tweens::Scale(sound, 1.0f, 0.15f)).Join(Tweens::Scale(other, 1.0f, 0.15f))
//    .AppendCallback([this] { shown = true; });
// A tween added to a sequence is driven by it (the manager no longer steps it on its own); it must be fresh:
// not started and not in another sequence, with its loops and delay set before it is added (they fix its
// place on the timeline). Entries that share a time run in the order they were added.
// Loops replay the whole timeline (a Yoyo return rewinds the values without running nested callbacks).
#include "engine/anim/TweenHandle.h"

#include <functional>

namespace engine {

class Sequence : public TweenHandle {
public:
    /// An empty handle; use Create for a new sequence.
    Sequence() = default;
    /// A new, empty sequence that starts playing in the coming frame (like any tween).
    static Sequence Create();

    /// Places the tween at the end of the timeline.
    Sequence& Append(TweenHandle tween);
    /// Places the tween at the start time of the entry appended, joined or inserted last.
    Sequence& Join(TweenHandle tween);
    /// Places the tween at this time, in seconds from the start of the sequence.
    Sequence& Insert(float atSeconds, TweenHandle tween);
    /// Lengthens the timeline by this many seconds of nothing.
    Sequence& AppendInterval(float seconds);
    /// Shifts every entry later by this many seconds.
    Sequence& PrependInterval(float seconds);
    /// Runs fn when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> fn);
    /// Runs fn when the timeline reaches this time.
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

    /// The length of one pass over the timeline in seconds (0 for an ended sequence).
    float Duration() const;

private:
    explicit Sequence(std::uint64_t id) : TweenHandle(id) {}
};

} // namespace engine
