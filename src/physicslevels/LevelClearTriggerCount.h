#pragma once
// LevelClearTriggerCount: the reach goal. The first object tagged "Item" to enter the trigger wins the
// level 1 s later; later entries do nothing.
#include "engine/core/Component.h"

namespace physicslevels {

class LevelClearTriggerCount : public engine::Component {
public:
    /// Set by the first item to reach the goal.
    bool isComplete = false;

    void Awake() override { isComplete = false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace physicslevels
