/*
 * Moves a body along x with two chained tweens: Run drives localX to maxX, and its completion
 * calls Sweep, which loops towards minX and back. The tweens change only localX; Place turns it
 * into a position and moves the body. Both legs share the mover handle, so killing it stops
 * whichever is running.
 */
#include "bottle/CleanerMover.h"

#include "bottle/GameData.h"
#include "bottle/MoverLeg.h"
#include "bottle/RoomSound.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"

namespace bottle {

float CleanerMover::HandScaleX(int level, float sceneScaleX) {
    // The higher threshold comes first, since level 60 would also pass the test for 40.
    if (level >= 60) {
        return 1.0f;
    }
    if (level >= 40) {
        return 1.5f;
    }
    return sceneScaleX;
}

void CleanerMover::Init() {
    TakeBody(body);
    SizeHand();
    Run();
}

void CleanerMover::SizeHand() {
    engine::Transform* hand = cleanerHand.Get();
    if (hand == nullptr) {
        return;
    }
    glm::vec3 scale = hand->localScale();
    scale.x = HandScaleX(GameData::Instance().CurrentLevel, scale.x);
    hand->SetLocalScale(scale);
}

void CleanerMover::Run() {
    // Killing first keeps two tweens from writing localX at once when Run is called again.
    mover.Kill();
    localX = transform().localPosition().x;
    mover = engine::Tweens::To([this] { return localX; }, [this](const float& x) { localX = x; }, maxX,
                               MoverLeg::Time(firstPathTime))
                .SetEase(engine::EEase::InOutSine)
                .SetTarget(this)
                .OnStart([this] { RoomSound::PlayAt(SOUND, gameObject()); })
                .OnUpdate([this] { Place(); })
                .OnComplete([this] { Sweep(); });
}

void CleanerMover::Sweep() {
    // The sweep starts from the transform's real x, which becomes the turning point opposite minX.
    localX = transform().localPosition().x;
    mover = engine::Tweens::To([this] { return localX; }, [this](const float& x) { localX = x; }, minX,
                               MoverLeg::Time(secondPathTime))
                .SetEase(engine::EEase::InOutSine)
                .SetLoops(-1, engine::ELoopType::Yoyo)
                .SetTarget(this)
                .OnUpdate([this] { Place(); });
}

void CleanerMover::Place() {
    MoveBody(body, ParentPosition() + glm::vec3(localX, 0.0f, 0.0f));
}

void CleanerMover::OnEnable() {
    Init();
    Run();
}

void CleanerMover::OnDisable() {
    mover.Kill();
}

} // namespace bottle
