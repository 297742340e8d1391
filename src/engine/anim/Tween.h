#pragma once
// Tween: one running interpolation. The TweenManager owns every tween; code reaches one only through a
// TweenHandle. A tween's state is a function of its elapsed time (GoTo), so a Sequence can drive nested
// tweens by its own clock, and one long time step lands on the same values as many short ones.
//
// Timeline of a tween: `delay` seconds of nothing, then `loops` legs of `LegDuration()` seconds each
// (endless when loops < 0). A Yoyo tween plays its odd legs backward; a Restart tween replays from the start
// value. The start value is read once, when the delay is over.
#include "engine/anim/Easing.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class ELoopType { Restart, Yoyo };

/// Where a tween stands within its legs.
struct TweenPosition {
    double time = 0;       // seconds into the leg, measured forward (a yoyo return counts down)
    int loop = 0;          // the leg index, from 0
    bool backward = false; // a yoyo return leg
    bool done = false;     // the last leg has ended
};

class Tween {
public:
    Tween() = default;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings, written through the handle; changing them while the tween runs takes effect at once.
    EEase ease = EEase::OutQuad; // a value tween's curve unless set (a sequence's is Linear)
    int loops = 1;               // legs to play; negative plays for ever
    ELoopType loopType = ELoopType::Restart;
    float delay = 0;                  // seconds before the start value is read and onStart runs
    bool unscaledTime = false;        // advance by real time, ignoring Time::timeScale
    std::function<void()> onStart;    // once, when the delay is over
    std::function<void()> onUpdate;   // once per frame the tween moves, after the value is written
    std::function<void()> onComplete; // once, after the last onUpdate

    /// Lives and dies with this object: the tween ends silently once the object is destroyed, and is
    /// killed when the object (a game object, or a component's game object) is deactivated.
    void SetTarget(const Object* object);
    bool HasTarget() const { return target_.Id().index != 0; }
    /// The target's id (none when untargeted).
    ObjectId target() const { return target_.Id(); }
    /// True when a target was set and is gone.
    bool TargetDead() const;
    /// The game object whose deactivation kills this tween (none when untargeted).
    ObjectId targetGameObject() const { return targetGameObject_; }

    /// Seconds of one leg.
    virtual double LegDuration() const = 0;
    /// The delay plus every leg; infinity for an endless tween.
    double FullDuration() const;
    /// Where the tween stands after p seconds past its delay.
    TweenPosition Locate(double p) const;

    /// Moves the tween to t seconds after its creation (delay included), going forward. With callbacks,
    /// onStart, onUpdate and onComplete run as they are reached. Does nothing once completed or killed.
    void GoTo(double t, bool callbacks);
    /// Jumps to the end (for an endless tween, the end of its current leg) with every callback on the way.
    void Complete();
    /// Writes the value at t without any callback or state change (a sequence seeking backward).
    virtual void Seek(double t);
    /// Forgets that it started and completed, keeping the start value (a sequence replaying it).
    virtual void ResetProgress();
    /// The ids of nested tweens (a sequence's children); they die with this tween.
    virtual void CollectChildren(std::vector<std::uint64_t>& /*out*/) const {}

    std::uint64_t id = 0;
    std::uint64_t parent = 0; // the sequence driving this tween; 0 for a tween the manager steps
    double elapsed = 0;       // seconds since creation, for a tween the manager steps
    long createdFrame = 0;    // Time::currentFrame() at creation: that frame does not advance it
    bool started = false;     // the delay is over and onStart ran
    bool completed = false;   // the last leg ended and onComplete ran
    bool killed = false;      // no callback may run any more
    bool captured = false;    // the start value was read
    bool ending = false;      // a kill is under way (its completion callbacks may be running)
    double lastP = 0;         // seconds past the delay at the last GoTo

protected:
    /// Reads the start value; called once, when the tween first starts.
    virtual void Capture() {}
    /// Writes the value for a position; callbacks says whether nested callbacks may run.
    virtual void Apply(const TweenPosition& at, bool callbacks) = 0;
    /// The eased progress of a leg position, 0 to 1 (beyond for overshooting curves).
    double EasedFraction(const TweenPosition& at) const;

private:
    void Reach(const TweenPosition& at, bool callbacks);

    Ref<Object> target_;
    ObjectId targetGameObject_;
};

} // namespace engine
