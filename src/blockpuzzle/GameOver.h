#pragma once
// GameOver: the game-over window: the final and best score, 10 coins, home and replay.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace blockpuzzle {

class GameOver : public engine::Component {
public:
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> txtBestScore;

    /// Asks the host for its native advertisement each time the window shows.
    void OnEnable() override;
    /// Shows the score and the mode's best (the game's end has stored both, with the coins).
    void SetLevelScore(int score);
    void OnHomeButtonPressed();
    void OnReplayButtonPressed();
    void Rate() {}
};

} // namespace blockpuzzle
