#pragma once
// UIManager: the bottle game's screen manager. It creates screens from the templates of its settings on
// first use (once per type and scene), shows them one at a time on a stack, and follows the game
// manager's states: the main menu on entering it, the second chance or (after 0.5 s and the level's gem
// reward) the game over when a level ends, the play HUD on the first play. The static operations work on
// the live manager and do nothing without one.
#include "bottle/BottleGameManager.h"
#include "bottle/GamePlayControl.h"
#include "bottle/LevelProgressControl.h"
#include "bottle/ui/EScreenType.h"
#include "bottle/ui/ScreensSettings.h"
#include "bottle/ui/WindowUI.h"

#include "common/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace bottle {

class UIManager : public engine::Component {
public:
    /// Seconds between a won level's end and its reward with the game-over screen.
    static constexpr float GAME_OVER_DELAY = 0.5f;
    /// The aspect ratio assumed until the screen is measured.
    static constexpr float DEFAULT_ASPECT_RATIO = 1.33f;

    /// The live manager, or nullptr.
    static UIManager* Instance() { return instance_.Get(); }

    /// Parents of the created screens, of the HUD and of the waiting overlay; none: the scene's root.
    engine::Ref<engine::Transform> screensRoot;
    engine::Ref<engine::Transform> hudRoot;
    engine::Ref<engine::Transform> waitingRoot;
    /// Where the templates are found; the scene sets it before the manager wakes.
    ScreensSettings screensSettings;
    engine::Ref<GamePlayControl> gamePlay;
    engine::Ref<BottleGameManager> gameManager;
    /// The scene's shared progress object.
    std::shared_ptr<LevelProgressControl> progressControl;

    const LevelProgressControl* ProgressControl() const { return progressControl.get(); }
    GamePlayControl* GamePlay() const { return gamePlay.Get(); }
    /// The last screen of the stack, or nullptr when it is empty.
    WindowUI* TopScreen() const;
    /// The HUD once the first play created it, or nullptr.
    WindowUI* GamePlayHUD() const { return gamePlayHUD_.Get(); }
    engine::Transform* ScreensRoot() const { return screensRoot.Get(); }
    float CurrentAspectRatio() const { return currentAspectRatio_; }
    /// Taller than SCREEN_ASPECT_RATIO_LIMIT (height over width); exactly the limit is not narrow.
    bool IsNarrowScreen() const;
    /// The shown screens, bottom first.
    const std::vector<engine::Ref<WindowUI>>& ScreenStack() const { return screenStack_; }

    /// The type's screen (created on first use), after hiding the top screen, pushed and shown; nullptr,
    /// with nothing changed, when the type has no template.
    static WindowUI* ShowScreen(EScreenType type);
    /// Hides the lowest screen of that type on the stack and removes it; the one below is not shown again.
    static void HideScreen(EScreenType type);
    /// Hides and removes the top screen, then shows the new top screen if there is one.
    static void GoBack();
    /// Hides the top screen (the others are hidden already) and empties the stack.
    static void HideAllScreens();
    /// Empties the stack without hiding anything.
    static void EmptyStack();
    /// Shows the waiting overlay (created on first use under waitingRoot); it never enters the stack.
    static void ShowWaitingScreen();
    static void HideWaitingScreen();

    /// A new screen of that type under screensRoot; nullptr when the type was created before or has no
    /// template (or the template could not be built).
    WindowUI* CreateScreen(EScreenType type);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(const BottleGameManager::StateChange& change);
    void LevelFinish();
    void DelayedGameOver();
    void CreateHud();
    WindowUI* Instantiate(const std::string& path, engine::Transform* parent);
    WindowUI* ScreenOf(EScreenType type);

    static inline engine::Ref<UIManager> instance_;
    std::map<EScreenType, engine::Ref<WindowUI>> instantiatedScreens_;
    std::vector<engine::Ref<WindowUI>> screenStack_;
    engine::Ref<WindowUI> gamePlayHUD_;
    engine::Ref<WindowUI> waitingScreen_;
    float currentAspectRatio_ = DEFAULT_ASPECT_RATIO;
    common::Subscription gameChanges_;
    common::Subscription playChanges_;
};

} // namespace bottle
