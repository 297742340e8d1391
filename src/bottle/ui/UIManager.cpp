// UIManager's sections: life cycle, the stack, creation, game states.
#include "bottle/ui/UIManager.h"

#include "bottle/Constants.h"
#include "bottle/GameData.h"
#include "bottle/ui/WindowUI.h"

#include "channel/ADManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/render/Renderer.h"

namespace bottle {

// ---- life cycle ----------------------------------------------------------------------------------------

void UIManager::Awake() {
    // A second manager that wakes beside a live one neither takes instance_ nor subscribes, so one
    // state change does not open screens twice.
    if (UIManager* live = Instance(); live != nullptr && live != this) {
        return;
    }
    instance_ = this;
    if (BottleGameManager* manager = gameManager.Get()) {
        gameChanges_ = manager->StateChangeAsObservable().Subscribe(
            [this](const BottleGameManager::StateChange& change) { OnGameStateChanged(change); });
        gameChanges_.AddTo(this);
    }
    if (GamePlayControl* play = gamePlay.Get()) {
        // Heard and left alone: the game manager turns the play controller's end into its own state.
        playChanges_ = play->StateChangeAsObservable().Subscribe([](const GamePlayControl::StateChange&) {});
        playChanges_.AddTo(this);
    }
    const glm::ivec2 size = engine::Renderer::ScreenSize();
    engine::Log::Info("{} x {} @ 60Hz", size.x, size.y);
    engine::Log::Info("{}   {}", size.x, size.y);
    // Guards the division: with a width of 0 the default ratio stays. A 1080 x 1920 screen gives
    // 1920 / 1080, about 1.78.
    if (size.x > 0) {
        currentAspectRatio_ = static_cast<float>(size.y) / static_cast<float>(size.x);
    }
}

// The state callback captures this, so the subscriptions end here, before the manager is gone.
void UIManager::OnDestroy() {
    gameChanges_.Dispose();
    playChanges_.Dispose();
}

bool UIManager::IsNarrowScreen() const {
    return currentAspectRatio_ > Constants::SCREEN_ASPECT_RATIO_LIMIT;
}

WindowUI* UIManager::TopScreen() const {
    // nullptr does not prove the stack empty: the last reference may itself yield none, so callers
    // that pop or clear check the stack separately.
    return screenStack_.empty() ? nullptr : screenStack_.back().Get();
}

// ---- the stack -----------------------------------------------------------------------------------------

WindowUI* UIManager::ShowScreen(EScreenType type) {
    UIManager* manager = Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    // The screen is resolved before the stack is touched, so a failed creation leaves the current
    // top visible and in place.
    WindowUI* screen = manager->ScreenOf(type);
    if (screen == nullptr) {
        return nullptr;
    }
    // Asking for the type already on top hides and shows the same object and pushes it a second
    // time: [A] becomes [A, A], and one GoBack then shows A again.
    if (WindowUI* top = manager->TopScreen()) {
        top->Hide();
    }
    manager->screenStack_.emplace_back(screen);
    screen->Show();
    return screen;
}

void UIManager::HideScreen(EScreenType type) {
    UIManager* manager = Instance();
    if (manager == nullptr) {
        return;
    }
    auto& stack = manager->screenStack_;
    for (auto it = stack.begin(); it != stack.end(); ++it) {
        WindowUI* screen = it->Get();
        if (screen != nullptr && screen->ScreenType() == type) {
            // Removed before Hide, because Hide runs event handlers that may call back into this
            // manager and change the stack. The raw pointer was taken earlier, and the iterator is
            // not used after the erase.
            stack.erase(it);
            screen->Hide();
            return;
        }
    }
}

void UIManager::GoBack() {
    UIManager* manager = Instance();
    if (manager == nullptr || manager->screenStack_.empty()) {
        return;
    }
    // The reference is copied out because pop_back destroys the stack's own. Popping comes before
    // Hide, so a hide handler already sees the shortened stack. With [A, B], B is hidden and A
    // shown; with [A], the stack ends empty and nothing is shown.
    engine::Ref<WindowUI> top = manager->screenStack_.back();
    manager->screenStack_.pop_back();
    if (WindowUI* screen = top.Get()) {
        screen->Hide();
    }
    if (WindowUI* below = manager->TopScreen()) {
        below->Show();
    }
}

void UIManager::HideAllScreens() {
    UIManager* manager = Instance();
    if (manager == nullptr || manager->screenStack_.empty()) {
        return;
    }
    // The top is read before the clear, which would lose it, and hidden after it, so hide handlers
    // find an empty stack.
    WindowUI* top = manager->TopScreen();
    manager->screenStack_.clear();
    if (top != nullptr) {
        top->Hide();
    }
}

void UIManager::EmptyStack() {
    if (UIManager* manager = Instance()) {
        manager->screenStack_.clear();
    }
}

void UIManager::ShowWaitingScreen() {
    UIManager* manager = Instance();
    if (manager == nullptr) {
        return;
    }
    // The overlay is kept in waitingScreen_ and not in instantiatedScreens_, so ScreenOf does not
    // know it. When creation fails the reference stays empty and the next call tries again.
    if (manager->waitingScreen_.Get() == nullptr) {
        if (const ScreenData* data = manager->screensSettings.Find(EScreenType::WaitingScreen)) {
            manager->waitingScreen_ = manager->Instantiate(data->screenPrefab, manager->waitingRoot.Get());
        }
    }
    if (WindowUI* waiting = manager->waitingScreen_.Get()) {
        waiting->Show();
    }
}

void UIManager::HideWaitingScreen() {
    UIManager* manager = Instance();
    if (manager == nullptr) {
        return;
    }
    if (WindowUI* waiting = manager->waitingScreen_.Get()) {
        waiting->Hide();
    }
}

// ---- creation ------------------------------------------------------------------------------------------

WindowUI* UIManager::ScreenOf(EScreenType type) {
    // Creation happens only for a type with no entry in the map; a known type gets whatever its
    // stored reference yields.
    if (auto found = instantiatedScreens_.find(type); found != instantiatedScreens_.end()) {
        return found->second.Get();
    }
    return CreateScreen(type);
}

WindowUI* UIManager::CreateScreen(EScreenType type) {
    // Refuses a second screen of one type, which would replace the first in the map; callers that
    // want the existing one go through ScreenOf.
    if (instantiatedScreens_.contains(type)) {
        return nullptr;
    }
    const ScreenData* data = screensSettings.Find(type);
    if (data == nullptr) {
        return nullptr;
    }
    WindowUI* screen = Instantiate(data->screenPrefab, screensRoot.Get());
    // Only a success is recorded, so a type whose template failed can be tried again later.
    if (screen != nullptr) {
        instantiatedScreens_[type] = screen;
    }
    return screen;
}

WindowUI* UIManager::Instantiate(const std::string& path, engine::Transform* parent) {
    engine::GameObject* object = engine::Resources::Instantiate(path, parent);
    if (object == nullptr) {
        engine::Log::Error("[UIM] no screen template at {}", path);
        return nullptr;
    }
    auto* screen = object->GetComponent<WindowUI>();
    if (screen == nullptr) {
        engine::Log::Error("[UIM] the template {} has no WindowUI on its root", path);
        // Without this the built object would stay under parent with nothing referring to it.
        // screen is null here, so the caller gets nullptr.
        engine::Destroy(object);
    }
    return screen;
}

// ---- game states ---------------------------------------------------------------------------------------

void UIManager::OnGameStateChanged(const BottleGameManager::StateChange& change) {
    using State = BottleGameManager::State;
    engine::Log::Info("[UIM] GameControl listen change: {} old:{}",
                      BottleGameManager::StateName(change.newState),
                      BottleGameManager::StateName(change.oldState));
    // Runs before the switch, so the new state's screen lands on an empty stack. From MainMenu to
    // GamePlay the menu is hidden and dropped before the HUD is made; from GamePlay to GameFinish
    // the stack is kept and the result screen goes on top.
    if (change.oldState == State::MainMenu || change.oldState == State::GameFinish) {
        HideAllScreens();
    }
    switch (change.newState) {
    case State::MainMenu:
        ShowScreen(EScreenType::MainMenuScreen);
        break;
    case State::GameFinish:
        LevelFinish();
        break;
    // The HUD is created but not pushed, so GoBack and HideAllScreens leave it alone.
    case State::GamePlay:
        CreateHud();
        break;
    }
}

void UIManager::LevelFinish() {
    channel::ADManager::Instance().ShowYS();
    const GamePlayControl* play = gamePlay.Get();
    // A missing play controller counts as not won and leads straight to the second chance. A win
    // returns early, so just one of the two screens follows.
    if (play != nullptr && play->IsWon()) {
        Invoke("DelayedGameOver", GAME_OVER_DELAY, [this] { DelayedGameOver(); });
        return;
    }
    ShowScreen(EScreenType::SecondChanceScreen);
}

void UIManager::DelayedGameOver() {
    const GamePlayControl* play = gamePlay.Get();
    const BottleGameManager* manager = gameManager.Get();
    // The win is checked again because the state may have changed during the delay; the reward
    // needs it, but the game-over screen opens either way. The gems are added first, so the total
    // is already raised when that screen is shown.
    if (play != nullptr && play->IsWon() && manager != nullptr) {
        GameData::Instance().AddGems(manager->GemsReward());
    }
    ShowScreen(EScreenType::GameOverScreen);
}

void UIManager::CreateHud() {
    // Every entry into GamePlay comes here, so an existing HUD is kept. An empty path means no HUD
    // and is skipped before Instantiate could log an error.
    if (gamePlayHUD_.Get() != nullptr || screensSettings.hudPrefab.empty()) {
        return;
    }
    gamePlayHUD_ = Instantiate(screensSettings.hudPrefab, hudRoot.Get());
}

} // namespace bottle
