#pragma once
// BottleGamePlayUI: the play HUD: the gem balance and the level bar. The screen manager creates it on the
// first play and never shows or hides it, so its counter and bar live outside its rootView.
#include "bottle/ui/WindowUI.h"

#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace bottle {

class LevelProgressUI;

class BottleGamePlayUI : public WindowUI {
public:
    /// The level bar's anchored y on a narrow screen.
    static constexpr float NARROW_PROGRESS_Y = -130.0f;

    engine::Ref<LevelProgressUI> levelProgress;
    engine::Ref<engine::Text> gemsLabel;

protected:
    void OnAwake() override;
    /// The base showBegin list, then the level bar's level-start step.
    void OnShowBegin() override;

private:
    void RefreshGems();
};

} // namespace bottle
