#include "blockpuzzle/StackManager.h"

#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/InGameHelp.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/PopupAnimation.h"
#include "blockpuzzle/RescueScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace blockpuzzle {

engine::WindowStackDef StackManager::StackDef() {
    auto def = engine::DefaultWindowStackDef();
    def.parent = []() -> engine::Transform* {
        const GameController* controller = GameController::Current();
        return controller != nullptr ? controller->UICanvas.Get() : nullptr;
    };
    def.lock = &InputManager::Lock();
    def.lockSeconds = InputManager::LOCK_SECONDS;
    return def;
}

StackManager::StackManager() {
    WindowStack.SetBackHandler([this] { OnBackButtonPressed(); });
}

void StackManager::Update() {
    WindowStack.Update();
}

bool StackManager::TopIs(const char* name) {
    return WindowStack.TopIs(name);
}

std::vector<std::string> StackManager::StackNames() {
    return WindowStack.Names();
}

engine::GameObject* StackManager::SpawnPrefabFromResources(const std::string& path) {
    return WindowStack.Open(path);
}

engine::GameObject* StackManager::SpawnUIScreen(const std::string& name, bool doAddToStack) {
    engine::GameObject* window = SpawnPrefabFromResources(WINDOW_PATH + name);
    if (window == nullptr) {
        return nullptr;
    }
    // A window opened over the board ends a drag whose release the window would swallow.
    if (GamePlay* play = GamePlay::Current(); play != nullptr && name != "GamePlay") {
        play->CancelDrag();
    }
    window->SetName(name);
    window->transform().SetLocalPosition({0, 0, 0});
    window->transform().SetLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&window->transform())) {
        rect->StretchToParent();
    }
    if (auto* popup = window->GetComponent<PopupAnimation>()) {
        popup->OnWindowAdded();
    }
    window->SetActive(true);
    if (doAddToStack) {
        PushWindow(window);
    }
    return window;
}

engine::GameObject* StackManager::SpawnPrefab(const std::string& name, bool doAddToStack) {
    engine::GameObject* object = SpawnPrefabFromResources("Prefabs/GamePlay/" + name);
    if (object != nullptr && doAddToStack) {
        PushWindow(object);
    }
    return object;
}

void StackManager::PushWindow(engine::GameObject* window) {
    WindowStack.Push(window);
}

engine::GameObject* StackManager::PeekWindow() {
    return WindowStack.Peek();
}

engine::GameObject* StackManager::PopWindow() {
    return WindowStack.Pop();
}

void StackManager::CloseTopWindow() {
    // Off the stack first: a window destroyed at once would otherwise leave the stack to pop the one
    // under it.
    if (engine::GameObject* top = PopWindow()) {
        RemoveWindow(*top);
    }
}

void StackManager::RemoveWindow(engine::GameObject& window) {
    if (auto* popup = window.GetComponent<PopupAnimation>()) {
        popup->OnWindowRemove();
    } else {
        engine::Destroy(&window);
    }
}

void StackManager::OnBackButtonPressed() {
    engine::GameObject* top = PeekWindow();
    if (top == nullptr) {
        InputManager::DisableTouchForDelay(InputManager::LOCK_SECONDS);
        return;
    }
    const std::string name = top->name();
    if (name == "MainScreen") {
        SpawnUIScreen("Quit-Confirm-Game", true);
    } else if (name == "Help-Classic") {
        // The basic help closes as a touch on a shape would close it, and is remembered as seen.
        GamePlay* play = GamePlay::Current();
        InGameHelp* help = play != nullptr ? play->gameObject().GetComponent<InGameHelp>() : nullptr;
        if (help != nullptr) {
            help->StopHelp();
        } else {
            CloseTopWindow();
        }
        InputManager::DisableTouchForDelay(InputManager::LOCK_SECONDS);
    } else if (name == "GamePlay") {
        SpawnUIScreen("Paused", true);
    } else if (name == "Rescue") {
        // Through the offer, so that a reward for a video asked before still finds it answered.
        if (auto* rescue = top->GetComponent<RescueScreen>()) {
            rescue->Decline();
        } else if (GamePlay* play = GamePlay::Current()) {
            play->CloseRescuePopup();
            play->OnGameOver();
        }
    } else if (name == "GameOver") {
        if (!TakeDownGamePlay()) {
            CloseTopWindow();
        }
        SpawnUIScreen("MainScreen", true);
    } else {
        CloseTopWindow();
        InputManager::DisableTouchForDelay(InputManager::LOCK_SECONDS);
    }
}

bool StackManager::HoldsGamePlay() {
    const std::vector<std::string> names = StackNames();
    return std::find(names.begin(), names.end(), "GamePlay") != names.end();
}

bool StackManager::TakeDownGamePlay() {
    if (!HoldsGamePlay()) {
        return false;
    }
    while (PeekWindow() != nullptr && !TopIs("GamePlay")) {
        CloseTopWindow();
    }
    WindowStack.Pop(engine::EWindowPop::Destroy);
    return true;
}

void StackManager::LoadGamePlay() {
    // Two ways into a game in the same moment (a replay and a mode chosen, say) must not stack two
    // screens: the second would find the first's managers and tear itself apart.
    if (HoldsGamePlay()) {
        engine::Log::Warning("[StackManager] a gameplay screen is open already; no second one is opened");
        return;
    }
    SpawnUIScreen("GamePlay", true);
}

void StackManager::LoadGamePlayFromModeSelection() {
    for (int i = 0; i < 2; ++i) {
        WindowStack.Pop(engine::EWindowPop::Destroy);
    }
    LoadGamePlay();
}

void StackManager::RestartGamePlay() {
    // A new game: the one left is not resumed from its saved game (an ended game has none already).
    if (GamePlay* play = GamePlay::Current()) {
        if (auto* progress = play->gameObject().GetComponent<GameProgressManager>()) {
            progress->ClearProgress();
        }
    }
    // The windows over the gameplay screen go with it; anything under it stays.
    if (!TakeDownGamePlay() && (TopIs("GameOver") || TopIs("Paused"))) {
        CloseTopWindow();
    }
    Invoke("LoadGamePlay", 0.1f, [this] { LoadGamePlay(); });
}

void StackManager::CloseGameplay() {
    if (TopIs("GamePlay")) {
        CloseTopWindow();
    }
    SpawnUIScreen("MainScreen", true);
}

void StackManager::DestroyGamePlay() {
    if (TopIs("GamePlay")) {
        CloseTopWindow();
    }
}

} // namespace blockpuzzle
