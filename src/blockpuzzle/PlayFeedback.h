#pragma once
// PlayFeedback: the banner over the board that answers a good move: "Double!", "Triple!" and more for
// several lines cleared at once, a combo count for clears in consecutive moves, and, once a game, the
// moment the mode's best score is passed (only a best there was: a first game has none to pass).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace blockpuzzle {

class OutlinedText;

class PlayFeedback : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 1.2f;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<OutlinedText> bannerText;

    void Start() override;
    /// A placed shape's board check: how many lines it cleared (0 ends a combo).
    void OnMoveScored(int linesCleared);
    /// The score went from `before` to `after`.
    void OnScoreChanged(int before, int after);
    /// The banner's text for a move that cleared that many lines as the streak-th clearing move in a
    /// row; empty when the move earns none (fewer than two lines and no streak).
    static std::string MessageFor(int linesCleared, int streak);
    int Streak() const { return streak_; }
    bool BestAnnounced() const { return bestAnnounced_; }

private:
    void Show(const std::string& text);
    void Hide();
    int streak_ = 0;
    int bestAtStart_ = 0;
    bool bestAnnounced_ = false;
};

} // namespace blockpuzzle
