/*
 * Resets the shared mode on Awake, except in a duplicate, which would otherwise overwrite the mode
 * being played.
 */
#include "blockpuzzle/GameController.h"

#include "engine/core/Application.h"

namespace blockpuzzle {

void GameController::Awake() {
    Singleton::Awake();
    if (!IsDuplicate()) {
        gameMode = GameMode::CLASSIC;
    }
}

void GameController::QuitGame() {
    Invoke("QuitGameWithDelay", 0.5f, [] { engine::Application::Quit(); });
}

} // namespace blockpuzzle
