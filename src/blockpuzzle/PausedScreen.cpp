/*
 * Handles the three buttons of the pause window. Each press must first pass
 * InputManager::canInput, then plays the click and hands the work to StackManager; home also saves
 * the game and loads the scene again.
 */
#include "blockpuzzle/PausedScreen.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/StackManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace blockpuzzle {

void PausedScreen::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->OnBackButtonPressed();
}

void PausedScreen::OnResetButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->RestartGamePlay();
}

void PausedScreen::OnHomeButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    // Saving comes before CloseGameplay, while the game can still be reached through
    // GamePlay::Current(). With no current game, or no GameProgressManager on it, nothing is saved
    // and leaving goes on.
    if (GamePlay* play = GamePlay::Current()) {
        if (auto* progress = play->gameObject().GetComponent<GameProgressManager>()) {
            progress->SaveIfInProgress();
        }
    }
    StackManager* stack = StackManager::Instance();
    stack->OnBackButtonPressed();
    stack->CloseGameplay();
    InputManager::EnableTouch();
    engine::SceneManager::LoadScene("puzz");
}

} // namespace blockpuzzle
