#pragma once
// TweenHandle: the caller's grip on a tween. It holds the tween's id only, so it stays safe to use after
// the tween completed or was killed: every setter then does nothing and every query reports an ended tween.
// Setters return the handle, so a tween reads as one statement:
//   Tweens::LocalMove(t, {0, 0, 0}, 0.3f).SetEase(EEase::OutSine).OnComplete([this] { Done(); });
#include "engine/anim/Easing.h"
#include "engine/anim/Tween.h"

#include <cstdint>
#include <functional>

namespace engine {

class Object;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}

    /// The tween's id; 0 for an empty handle.
    std::uint64_t Id() const { return id_; }
    /// True while the tween exists: neither completed nor killed.
    bool IsActive() const;
    /// True while the tween is active and its delay is over.
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    /// Seconds since the tween's delay ended (0 while delayed or ended).
    float Elapsed() const;
    /// Legs fully played so far.
    int CompletedLoops() const;

    /// Ends the tween. No callback of it runs afterwards unless complete is set: then it first jumps to its
    /// end and runs onUpdate and onComplete. Does nothing on an ended tween.
    void Kill(bool complete = false);

    TweenHandle& SetEase(EEase ease);
    /// Plays count legs (negative: for ever), each of the tween's duration; Yoyo plays every second leg
    /// backward.
    TweenHandle& SetLoops(int count, ELoopType type = ELoopType::Restart);
    /// Waits this many seconds before reading the start value and running onStart.
    TweenHandle& SetDelay(float seconds);
    /// Advances by real time instead of scaled game time.
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    /// Ties the tween to an object: it dies silently with it and is killed when it is deactivated.
    TweenHandle& SetTarget(const Object* target);
    TweenHandle& OnStart(std::function<void()> fn);
    /// Runs once per frame in which the tween moves, after its value is written.
    TweenHandle& OnUpdate(std::function<void()> fn);
    /// Runs once, after the last onUpdate.
    TweenHandle& OnComplete(std::function<void()> fn);

protected:
    Tween* Get() const;

    std::uint64_t id_ = 0;
};

} // namespace engine
