#pragma once
// HorizontalMover: carries its platform back and forth along its parent's x axis, between minX and maxX
// from the parent's position, with an in-out sine for ever. Each run draws its leg time once: timeAnim plus
// a uniform value in [−timeAnimRndBias, timeAnimRndBias], the same for every leg of that run.
#include "bottle/GenericInteractive.h"

#include "engine/anim/TweenHandle.h"

namespace bottle {

class HorizontalMover : public GenericInteractive {
public:
    engine::Ref<engine::Rigidbody> body;
    float minX = -0.5f;
    float maxX = 0.5f;
    float timeAnim = 3.0f;
    float timeAnimRndBias = 1.0f;
    /// Where the platform is on its line now (from the parent's position).
    float localX = 0.0f;
    /// The running tween.
    engine::TweenHandle mover;
    /// Drives nothing.
    Mode mode = Mode::HorizontalMove;

    /// Takes the object's rigid body, then Run().
    void Init() override;
    /// Starts again from minX with a newly drawn leg time.
    void Run();
    /// The leg time of the current run, in seconds.
    float legTime() const { return legTime_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    float legTime_ = 0.0f;
};

} // namespace bottle
