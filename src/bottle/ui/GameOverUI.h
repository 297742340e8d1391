#pragma once
// GameOverUI: the end-of-level screen: the headline (level cleared, or how far the bottle came), the gem
// balance, the level's reward line on a won level, a video for 100 more gems, and a tap anywhere that goes
// on: the next level when won, the same level again when lost.
#include "bottle/ui/WindowUI.h"

#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

#include <string>

namespace engine {
class Animator;
class Button;
class Text;
class Transform;
} // namespace engine

namespace bottle {

class FlyingsGems;

class GameOverUI : public WindowUI, public engine::IPointerClickHandler {
public:
    /// The headline of a won level.
    static constexpr const char* WON_HEADER = "关卡通过!";
    /// The gems a watched reward video adds.
    static constexpr int VIDEO_GEMS = 100;

    /// The live screen, or nullptr.
    static GameOverUI* Instance() { return instance_.Get(); }

    GameOverUI();

    /// Receives "Fade" or "Idle" when shown.
    engine::Ref<engine::Animator> fadeAnimator;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::Text> txtHeader;
    engine::Ref<engine::Text> diamondsValueText;
    /// The level's reward line; shown for a won level only.
    engine::Ref<engine::Text> gemsLabel;
    engine::Ref<FlyingsGems> flyingGems;
    engine::Ref<engine::Transform> flyingGemsTarget;
    bool WinStatus = false;

    /// "完成 " + percent + "% 进度": how far a lost level came.
    static std::string LostHeader(int percent);

    /// A video; its reward adds 100 gems and lets them fly.
    void OnRewardCollect();
    void CloseAndProceedToMainMenu();
    /// Nothing in this game.
    void HideRewardButton() {}
    void RequestStoreReview() {}

    /// A tap anywhere on the screen: the next level (won) or the same one again (lost).
    void OnPointerClick(const engine::PointerEventData& data) override;

protected:
    void OnAwake() override;
    /// The result of the finished level (no showBegin).
    void OnShowBegin() override;

private:
    void RefreshBalance();

    static inline engine::Ref<GameOverUI> instance_;
};

} // namespace bottle
