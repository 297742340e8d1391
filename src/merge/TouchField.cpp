/*
 * Passes presses and releases on to the manager, which decides whether a piece can be held or
 * dropped; without a manager, both are ignored.
 */
#include "merge/TouchField.h"

#include "merge/PlumGameManager.h"

namespace merge {

void TouchField::OnPointerDown(const engine::PointerEventData&) {
    if (PlumGameManager* manager = gameManager.Get()) {
        manager->TouchDown();
    }
}

void TouchField::OnPointerUp(const engine::PointerEventData&) {
    if (PlumGameManager* manager = gameManager.Get()) {
        manager->TouchUp();
    }
}

} // namespace merge
