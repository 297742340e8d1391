/*
 * Turns presses on the settings window and the options buttons into a click sound and, for some, a
 * change of the window stack. Handlers that take the input lock ask InputManager::canInput first
 * and return when it refuses, so a refused press neither sounds nor moves a window.
 */
#include "blockpuzzle/WindowButtons.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/StackManager.h"

#include "engine/core/GameObject.h"

namespace blockpuzzle {

namespace {
/// The common close: the lock, the click, the back action.
void CloseWindow() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->OnBackButtonPressed();
}

// With locked false canInput is not asked at all, so the press goes through whatever the lock's
// state.
void Open(const char* name, bool locked) {
    if (locked && !InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->SpawnUIScreen(name, true);
}
} // namespace

void Settings::OnCloseButtonPressed() {
    CloseWindow();
}

void Settings::OnLanguageButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    // The pop must come before the spawn: a UIScreen pushes itself when created, so afterwards the
    // settings window would no longer be on top.
    StackManager* stack = StackManager::Instance();
    engine::GameObject* settings = stack->PopWindow();
    stack->SpawnUIScreen("SelectLanguage", true);
    if (settings != nullptr) {
        engine::Destroy(settings);
    }
}

void Settings::OnRateButtonPressed() {
    AudioManager::PlayButtonClick();
}

void OptionPanel::OnSettingsButtonPressed() {
    Open("Settings", true);
}

void OptionPanel::OnShopButtonPressed() {
    Open("Shop", true);
}

void OptionPanel::OnLanguageButtonPressed() {
    Open("SelectLanguage", false);
}

void OptionPanel::OnMessagesButtonPressed() {
    AudioManager::PlayButtonClick();
}

void OptionPanel::OnShareButtonPressed() {
    AudioManager::PlayButtonClick();
}

void OptionPanel::OnRateButtonPressed() {
    AudioManager::PlayButtonClick();
    (void)GameController::isInternetAvailable();
}

} // namespace blockpuzzle
