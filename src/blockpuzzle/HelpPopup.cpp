/*
 * Closes a mode's help window through the window stack, and lets the gameplay screen know from
 * OnDestroy, so the notice follows however the window goes away.
 */
#include "blockpuzzle/HelpPopup.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/StackManager.h"

#include "engine/core/GameObject.h"

namespace blockpuzzle {

void HelpPopup::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->OnBackButtonPressed();
}

void HelpPopup::OnDestroy() {
    GamePlay* play = GamePlay::Current();
    // When the gameplay screen is being destroyed too, no further help may be opened on it.
    if (play != nullptr && !play->gameObject().IsDestroyed()) {
        play->OnHelpPopupClosed();
    }
}

} // namespace blockpuzzle
