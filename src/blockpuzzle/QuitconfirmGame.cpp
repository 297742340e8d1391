/*
 * Both buttons pass the same input gate and click sound, then go back one step on the window
 * stack; quitting differs only in calling QuitGame before that step, and a refused press does
 * nothing.
 */
#include "blockpuzzle/QuitconfirmGame.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/StackManager.h"

namespace blockpuzzle {

void QuitconfirmGame::OnStayButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->OnBackButtonPressed();
}

void QuitconfirmGame::OnQuitButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    GameController::Instance()->QuitGame();
    StackManager::Instance()->OnBackButtonPressed();
}

} // namespace blockpuzzle
