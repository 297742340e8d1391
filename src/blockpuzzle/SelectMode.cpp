/*
 * Shows the buttons of the active modes and turns a press into a game start. Choose stores the
 * mode in GameController, takes up to two windows off the stack and has StackManager load the
 * gameplay. Choosing and closing both ask InputManager first, so a refused press changes nothing.
 */
#include "blockpuzzle/SelectMode.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GameInfo.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/StackManager.h"

#include "channel/ADManager.h"
#include "engine/core/GameObject.h"

namespace blockpuzzle {

std::string SelectMode::ButtonName(GameMode mode) {
    switch (mode) {
    case GameMode::CLASSIC:
        return "btn-classic";
    case GameMode::TIMED:
        return "btn-timed";
    case GameMode::BLAST:
        return "btn-blast";
    case GameMode::ADVANCE:
        return "btn-advance";
    case GameMode::CHALLENGE:
        return "btn-challenge";
    }
    return "";
}

void SelectMode::SetUpModeSelection() {
    const GameInfo* info = GameInfo::Current();
    engine::GameObject* content = mainContent.Get();
    if (info == nullptr || content == nullptr) {
        return;
    }
    for (const GameModesInfo& mode : info->gameModesInfo) {
        // Find can return null, so a listed mode without a button is skipped.
        if (engine::Transform* button = content->transform().Find(ButtonName(mode.gameMode))) {
            button->gameObject().SetActive(mode.isActive);
        }
    }
}

void SelectMode::Choose(GameMode mode, bool withAdvertisement) {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    if (withAdvertisement) {
        channel::ADManager::Instance().ShowYS();
    }
    AudioManager::PlayButtonClick();
    // The mode is static state, set before the load is scheduled so that it is in place when
    // LoadGamePlay runs.
    GameController::gameMode = mode;
    StackManager* stack = StackManager::Instance();
    for (int i = 0; i < 2; ++i) {
        if (engine::GameObject* window = stack->PopWindow()) {
            engine::Destroy(window);
        }
    }
    // Scheduled on the stack manager and capturing only it, so the load does not depend on this
    // component, whose window may be among those destroyed above.
    stack->Invoke("LoadGamePlay", 0.0f, [stack] { stack->LoadGamePlay(); });
}

void SelectMode::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->OnBackButtonPressed();
}

} // namespace blockpuzzle
