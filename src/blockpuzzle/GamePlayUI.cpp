/*
 * Runs the alert that stands between a game-over signal and its outcome. ShowRescue starts a
 * coroutine that puts the reason's text in the alert box, shows and hides it, then hands control
 * back to the GamePlay on the same game object, which opens the rescue offer or the game over. The
 * timed alert of ShowAlert shares only the alert window with that path.
 */
#include "blockpuzzle/GamePlayUI.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/StackManager.h"

#include "channel/ADManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace blockpuzzle {

std::string GamePlayUI::AlertKey(GameOverReason reason) {
    switch (reason) {
    case GameOverReason::BOMB_COUNTER_ZERO:
        return "game.alert.bomb";
    case GameOverReason::TIME_OVER:
        return "game.alert.time";
    // Leaves the switch for the general text below, which also serves a value that matches no
    // case.
    case GameOverReason::OUT_OF_MOVES:
        break;
    }
    return "game.alert";
}

engine::Coroutine GamePlayUI::ShowRescueScreen(GameOverReason reason) {
    co_await engine::WaitSeconds(0.5);
    if (engine::Text* text = alertText.Get()) {
        text->SetText(PuzzStrings::Tr(AlertKey(reason)));
    }
    if (engine::GameObject* alert = alertWindow.Get()) {
        alert->SetActive(true);
    }
    co_await engine::WaitSeconds(1.5);
    if (engine::GameObject* alert = alertWindow.Get()) {
        alert->SetActive(false);
    }
    // The rescue is decided only now, 2.0 s after the start, so the state of the game after the
    // alert counts.
    if (GamePlay* play = gameObject().GetComponent<GamePlay>()) {
        if (play->WillOfferRescue(reason)) {
            play->OpenRescueOffer(reason);
        } else {
            play->OnGameOver();
        }
    }
}

void GamePlayUI::ShowRescue(GameOverReason reason) {
    currentGameOverReson = reason;
    StartCoroutine(ShowRescueScreen(reason));
}

void GamePlayUI::ShowAlert() {
    if (engine::GameObject* alert = alertWindow.Get()) {
        alert->SetActive(true);
    }
    // A second call while a close is pending does not extend the alert: it still closes 2.0 s
    // after the first call.
    if (!IsInvoking("CloseAlert")) {
        Invoke("CloseAlert", 2.0f, [this] { CloseAlert(); });
    }
}

void GamePlayUI::CloseAlert() {
    if (engine::GameObject* alert = alertWindow.Get()) {
        alert->SetActive(false);
    }
}

void GamePlayUI::OnPauseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    channel::ADManager::Instance().ShowYS();
    AudioManager::PlayButtonClick();
    if (StackManager* stack = StackManager::Current()) {
        stack->SpawnUIScreen("Paused", true);
    }
}

} // namespace blockpuzzle
