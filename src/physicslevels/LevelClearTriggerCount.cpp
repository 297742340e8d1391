/*
 * Turns the first "Item" to enter the trigger into one delayed call of the manager's
 * LevelComplete.
 */
#include "physicslevels/LevelClearTriggerCount.h"

#include "physicslevels/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"

namespace physicslevels {

void LevelClearTriggerCount::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isComplete || !other.gameObject().CompareTag("Item")) {
        return;
    }
    isComplete = true;
    engine::Log::Info("111");
    Invoke("LevelComplete", 1.0f, [] {
        // Looked up when the delay ends, so nothing happens if no manager is left.
        if (GameManager* manager = GameManager::instance()) {
            manager->LevelComplete();
        }
    });
}

} // namespace physicslevels
