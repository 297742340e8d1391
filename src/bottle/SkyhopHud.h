#pragma once
// SkyhopHud: the scene's plain play screen until the full screens arrive: the level number and a progress
// bar, a hint in the main menu, the back button (and the back key) to the hub, and an end card: won (the
// gems, then the next level), or lost (restart, and a revive by rewarded video when one may be offered).
#include "bottle/BottleGameManager.h"

#include "common/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace bottle {

class SkyhopHud : public engine::Component {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> wonCard;
    engine::Ref<engine::Text> wonGems;
    engine::Ref<engine::GameObject> lostCard;
    engine::Ref<engine::GameObject> reviveButton;

    void Start() override;
    void Update() override;

    void OnNextClick();
    void OnRestartClick();
    void OnReviveClick();
    void OnBackClick() { GoHub(); }
    static void GoHub();

private:
    void OnStateChange(const BottleGameManager::StateChange& change);
    void ShowCards(bool won, bool lost);

    common::Subscription changes_;
    int shownLevel_ = -1;
};

} // namespace bottle
