/*
 * Runs one endless yoyo tween on localX and, at each tween update, places the body at the parent's
 * current position plus that offset, so the line follows a moving parent.
 */
#include "bottle/HorizontalMover.h"

#include "bottle/MoverLeg.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"

namespace bottle {

void HorizontalMover::Init() {
    TakeBody(body);
    Run();
}

void HorizontalMover::Run() {
    // Without this, an earlier tween would keep writing localX against the new one.
    mover.Kill();
    localX = minX;
    legTime_ = MoverLeg::Time(timeAnim + engine::Random::Range(-timeAnimRndBias, timeAnimRndBias));
    mover =
        engine::Tweens::To([this] { return localX; }, [this](const float& x) { localX = x; }, maxX, legTime_)
            .SetEase(engine::EEase::InOutSine)
            .SetLoops(-1, engine::ELoopType::Yoyo)
            .SetTarget(this)
            .OnUpdate([this] { MoveBody(body, ParentPosition() + glm::vec3(localX, 0.0f, 0.0f)); });
}

void HorizontalMover::OnEnable() {
    Init();
    Run();
}

void HorizontalMover::OnDisable() {
    mover.Kill();
}

} // namespace bottle
