#pragma once
// SecondChanceScreen: the revive offer after a lost level: a rewarded video revives the bottle at its last
// checkpoint. The offer counts down secondChanceTime seconds; the decline button appears after
// showThanksDelay; at the end, or on a decline, the game-over screen follows.
#include "bottle/ui/WindowUI.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace bottle {

class SecondChanceScreen : public WindowUI {
public:
    SecondChanceScreen();

    engine::Ref<engine::GameObject> noThanksBtn;
    engine::Ref<engine::Text> diamondsValueText;
    engine::Ref<engine::Text> completePercentText;
    /// The offer: the revive button and the timer.
    engine::Ref<engine::GameObject> secondChanceRoot;
    /// Radial timer; its fill is the remaining share of the offer.
    engine::Ref<engine::Image> secondChanceTimeImage;
    float secondChanceTime = 3.0f;
    float showThanksDelay = 1.0f;
    /// Seconds left of the offer.
    float secondChanceCounter = 0.0f;

    /// The level's progress as a whole percent, truncated (43.7 % is 43).
    static int ProgressPercent(float normalized);

    void OnSecondChanceClick();
    void OnNoThanksBtnClick();

    /// The countdown, while the offer is visible.
    void Update() override;

protected:
    /// Restarts the offer and fills the labels (no showBegin).
    void OnShowBegin() override;

private:
    void EndOffer();
};

} // namespace bottle
