#pragma once
// TimeGame: the persistent timer that makes the host call "Time" every TargetTime seconds.
#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace channel {

class TimeGame : public engine::Component {
public:
    /// The period of the timed host call in seconds; set by the scene.
    float TargetTime = 60.0f;
    /// The game time at which the current period began.
    double time = 0;

    /// The first TimeGame that woke, kept across scene loads; later ones destroy their own object.
    static TimeGame* Instance();

    void Awake() override;
    void Start() override;
    /// Checked at the physics rate: a period ends at the first fixed step at or after it.
    void FixedUpdate() override;

private:
    static engine::SceneInstance<TimeGame>& instance();
};

} // namespace channel
