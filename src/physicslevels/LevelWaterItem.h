#pragma once
// LevelWaterItem: one water drop. Entering a drain (a trigger tagged "CleaWater") destroys it at once; the
// first other trigger it enters dooms it 8 s later, so no drop outlives its first trigger by more than 8 s.
#include "engine/core/Component.h"

namespace physicslevels {

class LevelWaterItem : public engine::Component {
public:
    /// Seconds a drop lives after its first trigger.
    static constexpr float LIFETIME = 8.0f;

    /// Set once a water goal has counted this drop.
    bool isDrink = false;
    /// Only an object marked as water reacts to triggers.
    bool isWater = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool doomed_ = false;
};

} // namespace physicslevels
