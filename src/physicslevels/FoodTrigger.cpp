/*
 * Counts foods entering the trigger and, at Num, restarts the count and reports the win to the
 * manager 1 s later.
 */
#include "physicslevels/FoodTrigger.h"

#include "physicslevels/FootNum.h"
#include "physicslevels/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace physicslevels {

void FoodTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* food = other.gameObject().GetComponent<FootNum>();
    if (food == nullptr || food->isEat) {
        return;
    }
    // The mark stays on the food, so re-entering this goal or another adds nothing.
    food->isEat = true;
    ++CurrNum;
    if (CurrNum >= Num) {
        CurrNum = 0;
        Invoke("LevelComplete", 1.0f, [] {
            if (GameManager* manager = GameManager::instance()) {
                manager->LevelComplete();
            }
        });
    }
}

} // namespace physicslevels
