#pragma once
// CleanerMover: the vacuum cleaner. Its first leg runs from where it stands to maxX over firstPathTime (the
// cleaner's sound starts with it); from there it sweeps to minX and back over secondPathTime for ever. The
// hand grows with the player's level: x scale 1.5 from level 40, 1 from level 60, its scene scale before.
#include "bottle/GenericInteractive.h"

#include "engine/anim/TweenHandle.h"

namespace engine {
class Transform;
}

namespace bottle {

class CleanerMover : public GenericInteractive {
public:
    static constexpr const char* SOUND = "vacuum_edited";

    engine::Ref<engine::Transform> cleanerHand;
    engine::Ref<engine::Rigidbody> body;
    float minX = -0.5f;
    float maxX = 0.5f;
    float firstPathTime = 2.0f;
    float secondPathTime = 4.0f;
    float localX = 0.0f;
    /// The running tween (the first leg, then the endless sweep).
    engine::TweenHandle mover;
    /// Drives nothing.
    Mode mode = Mode::HorizontalMove;

    /// Takes the rigid body, sizes the hand for the current level, then Run().
    void Init() override;
    /// Starts the first leg from the cleaner's current local x.
    void Run();
    /// The hand's x scale at a level, given its scene value.
    static float HandScaleX(int level, float sceneScaleX);

    void OnEnable() override;
    void OnDisable() override;

private:
    void SizeHand();
    void Sweep();
    void Place();
};

} // namespace bottle
