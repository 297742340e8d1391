#pragma once
// GamePlayUI: the gameplay screen's alert before a game over (its text says why the game ends), the
// rescue offer after it, and the pause button.
#include "blockpuzzle/GameOverReason.h"
#include "blockpuzzle/Singleton.h"

#include "engine/core/Coroutine.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace blockpuzzle {

class GamePlayUI : public Singleton<GamePlayUI> {
public:
    engine::Ref<engine::GameObject> alertWindow;
    /// The alert's text, set for each reason.
    engine::Ref<engine::Text> alertText;
    GameOverReason currentGameOverReson = GameOverReason::OUT_OF_MOVES;

    /// The string key of the alert for that reason.
    static std::string AlertKey(GameOverReason reason);
    /// Waits 0.5 s, shows the alert for 1.5 s, then opens the rescue offer when the game has one
    /// (GamePlay::WillOfferRescue), else the game-over window.
    engine::Coroutine ShowRescueScreen(GameOverReason reason);
    /// Stores the reason and starts ShowRescueScreen.
    void ShowRescue(GameOverReason reason);
    /// Shows the alert and hides it 2.0 s later (unless a close is already scheduled).
    void ShowAlert();
    void CloseAlert();
    void OnPauseButtonPressed();
};

} // namespace blockpuzzle
