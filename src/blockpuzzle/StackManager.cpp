#include "blockpuzzle/StackManager.h"

#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/PopupAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace blockpuzzle {

void StackManager::Update() {
    if (engine::Input::GetBackDown() && InputManager::canInput(InputManager::LOCK_SECONDS, true)) {
        OnBackButtonPressed();
    }
}

void StackManager::Prune() {
    std::erase_if(WindowStack, [](const auto& ref) { return !ref; });
}

bool StackManager::TopIs(const char* name) {
    engine::GameObject* top = PeekWindow();
    return top != nullptr && top->name() == name;
}

std::vector<std::string> StackManager::StackNames() {
    Prune();
    std::vector<std::string> names;
    for (const auto& ref : WindowStack) {
        names.push_back(ref->name());
    }
    return names;
}

engine::GameObject* StackManager::SpawnPrefabFromResources(const std::string& path) {
    engine::Transform* canvas = nullptr;
    if (const GameController* controller = GameController::Current()) {
        canvas = controller->UICanvas.Get();
    }
    engine::GameObject* object = engine::Resources::Instantiate(path, canvas);
    if (object != nullptr) {
        std::string name = object->name();
        if (const auto at = name.find("(Clone)"); at != std::string::npos) {
            name.erase(at, 7);
        }
        object->SetName(name);
    }
    return object;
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
    Prune();
    if (window == nullptr || std::any_of(WindowStack.begin(), WindowStack.end(),
                                         [window](const auto& ref) { return ref.Get() == window; })) {
        return;
    }
    WindowStack.emplace_back(window);
}

engine::GameObject* StackManager::PeekWindow() {
    Prune();
    return WindowStack.empty() ? nullptr : WindowStack.back().Get();
}

engine::GameObject* StackManager::PopWindow() {
    engine::GameObject* top = PeekWindow();
    if (top != nullptr) {
        WindowStack.pop_back();
    }
    return top;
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
    } else if (name == "GamePlay") {
        SpawnUIScreen("Paused", true);
    } else if (name == "Rescue") {
        if (GamePlay* play = GamePlay::Current()) {
            play->CloseRescuePopup();
            play->OnGameOver();
        }
    } else if (name == "GameOver") {
        RemoveWindow(*top);
        PopWindow();
        if (TopIs("GamePlay")) {
            engine::Destroy(PopWindow());
        }
        SpawnUIScreen("MainScreen", true);
    } else {
        RemoveWindow(*top);
        PopWindow();
        InputManager::DisableTouchForDelay(InputManager::LOCK_SECONDS);
    }
}

void StackManager::LoadGamePlay() {
    SpawnUIScreen("GamePlay", true);
}

void StackManager::LoadGamePlayFromModeSelection() {
    for (int i = 0; i < 2; ++i) {
        if (engine::GameObject* window = PopWindow()) {
            engine::Destroy(window);
        }
    }
    LoadGamePlay();
}

void StackManager::RestartGamePlay() {
    if (TopIs("GameOver") || TopIs("Paused")) {
        RemoveWindow(*PeekWindow());
        PopWindow();
    }
    // Only the gameplay screen itself is taken down here; anything else on the stack stays.
    if (TopIs("GamePlay")) {
        engine::Destroy(PopWindow());
    }
    Invoke("LoadGamePlay", 0.1f, [this] { LoadGamePlay(); });
}

void StackManager::CloseGameplay() {
    if (TopIs("GamePlay")) {
        RemoveWindow(*PeekWindow());
        PopWindow();
    }
    SpawnUIScreen("MainScreen", true);
}

void StackManager::DestroyGamePlay() {
    if (TopIs("GamePlay")) {
        RemoveWindow(*PeekWindow());
        PopWindow();
    }
}

} // namespace blockpuzzle
