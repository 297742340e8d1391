#include "bottle/TapBackdrop.h"

#include "bottle/BottleGameManager.h"
#include "bottle/GamePlayControl.h"

namespace bottle {

void TapBackdrop::OnPointerDown(const engine::PointerEventData&) {
    // The play controller first: a tap that starts the game from the menu is its first kick already.
    if (GamePlayControl* play = GamePlayControl::Instance()) {
        play->Backdrop_PointerDown();
    }
    if (BottleGameManager* manager = BottleGameManager::Instance()) {
        manager->BackDropClick();
    }
}

} // namespace bottle
