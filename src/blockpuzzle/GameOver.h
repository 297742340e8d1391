#pragma once
// GameOver: the game-over window: the final and best score, 10 coins, home and replay.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace blockpuzzle {

class GameOver : public engine::Component {
public:
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> txtBestScore;

    /// Asks the host for its native advertisement each time the window shows.
    void OnEnable() override;
    /// Shows the score and the mode's best (the game's end has stored both, with the coins), and the
    /// "new best" badge when this game set it.
    void SetLevelScore(int score, bool newBest);
    /// Shown only for a game that set a new best.
    engine::Ref<engine::GameObject> newBestBadge;
    void OnHomeButtonPressed();
    void OnReplayButtonPressed();
    void Rate() {}
};

} // namespace blockpuzzle
