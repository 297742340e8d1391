/*
 * Counts tagged drops as they enter and tells the GameManager when enough have come; the counted
 * mark sits on the drop's own LevelWaterItem, so a second goal would not count the same drop
 * again.
 */
#include "physicslevels/LevelWaterTrigger.h"

#include "physicslevels/GameManager.h"
#include "physicslevels/LevelWaterItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <fmt/format.h>

namespace physicslevels {

void LevelWaterTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(strTag)) {
        return;
    }
    auto* drop = other.gameObject().GetComponent<LevelWaterItem>();
    if (drop == nullptr) {
        return;
    }
    if (!drop->isDrink) {
        drop->isDrink = true;
        ++DrinkNum;
        ShowCount();
    }
    if (DrinkNum >= Num && !isWin) {
        // Set before the manager is looked up, so the goal counts as fired even when there is
        // none.
        isWin = true;
        if (GameManager* manager = GameManager::instance()) {
            manager->LevelComplete();
        }
    }
}

void LevelWaterTrigger::ShowCount() {
    if (engine::TextRenderer* text = label.Get()) {
        // DrinkNum goes on rising after the win, so the label is capped: 12 drops of 10 show as
        // 10/10.
        text->text = fmt::format("{}/{}", std::min(DrinkNum, Num), Num);
    }
}

} // namespace physicslevels
