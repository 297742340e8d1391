/*
 * Moves a body up and down between minY and maxY above its parent, with one endless tween that
 * runs while the component is enabled.
 */
#include "bottle/VerticalMover.h"

#include "bottle/MoverLeg.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"

namespace bottle {

void VerticalMover::Init() {
    TakeBody(body);
    Run();
}

void VerticalMover::Run() {
    // Enabling reaches this twice, through Init and directly; killing the old tween first leaves a
    // single one writing localY.
    mover.Kill();
    localY = minY;
    legTime_ = MoverLeg::Time(timeAnim + engine::Random::Range(-timeAnimRndBias, timeAnimRndBias));
    mover =
        engine::Tweens::To([this] { return localY; }, [this](const float& y) { localY = y; }, maxY, legTime_)
            .SetEase(engine::EEase::InOutSine)
            .SetLoops(-1, engine::ELoopType::Yoyo)
            .SetTarget(this)
            .OnUpdate([this] { MoveBody(body, ParentPosition() + glm::vec3(0.0f, localY, 0.0f)); });
}

void VerticalMover::OnEnable() {
    Init();
    Run();
}

void VerticalMover::OnDisable() {
    mover.Kill();
}

} // namespace bottle
