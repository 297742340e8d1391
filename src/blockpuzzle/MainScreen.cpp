/*
 * Handles the main window's buttons: each press must first pass the input lock, then clicks and
 * changes the window or the scene.
 */
#include "blockpuzzle/MainScreen.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/StackManager.h"

#include "engine/core/SceneManager.h"

namespace blockpuzzle {

void MainScreen::init() {
    UIScreen::init();
    GameController::gameMode = GameMode::CLASSIC;
}

void MainScreen::OnPlayButtonPressed() {
    // An accepted press also closes input for 0.25 s, so a quick second tap cannot open SelectMode
    // twice.
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->SpawnUIScreen("SelectMode", true);
}

void MainScreen::RetureMain() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    engine::SceneManager::LoadScene(0);
}

} // namespace blockpuzzle
