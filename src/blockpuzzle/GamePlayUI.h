#pragma once
// GamePlayUI: the gameplay screen's alert before a game over and its pause button.
#include "blockpuzzle/GameOverReason.h"
#include "blockpuzzle/Singleton.h"

#include "engine/core/Coroutine.h"

namespace engine {
class GameObject;
}

namespace blockpuzzle {

class GamePlayUI : public Singleton<GamePlayUI> {
public:
    engine::Ref<engine::GameObject> alertWindow;
    GameOverReason currentGameOverReson = GameOverReason::OUT_OF_MOVES;

    /// Waits 0.5 s, shows the alert for 1.5 s, then opens the game-over window.
    engine::Coroutine ShowRescueScreen(GameOverReason reason);
    /// Stores the reason and starts ShowRescueScreen.
    void ShowRescue(GameOverReason reason);
    /// Shows the alert and hides it 2.0 s later (unless a close is already scheduled).
    void ShowAlert();
    void CloseAlert();
    void OnPauseButtonPressed();
};

} // namespace blockpuzzle
