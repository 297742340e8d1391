/*
 * Runs the timed revive offer. OnShowBegin refills the countdown and resets the buttons, and
 * Update drains it each frame while the offer root is active. Running out and declining both go
 * through EndOffer, which hides the offer and asks for the game-over screen. Accepting only
 * registers the revive with the ad manager and leaves the countdown running.
 */
#include "bottle/ui/SecondChanceScreen.h"

#include "bottle/BottleGameManager.h"
#include "bottle/GameData.h"
#include "bottle/LevelProgressControl.h"
#include "bottle/ui/UIManager.h"

#include "channel/ADManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace bottle {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}

// Without a UI manager or a progress object this is 0, so the label reads "0%".
float NormalizedProgress() {
    const UIManager* manager = UIManager::Instance();
    const LevelProgressControl* progress = manager != nullptr ? manager->ProgressControl() : nullptr;
    return progress != nullptr ? progress->CurrentProgressNormalized : 0.0f;
}
} // namespace

SecondChanceScreen::SecondChanceScreen() {
    AddHandler("OnSecondChanceClick", [this] { OnSecondChanceClick(); });
    AddHandler("OnNoThanksBtnClick", [this] { OnNoThanksBtnClick(); });
}

int SecondChanceScreen::ProgressPercent(float normalized) {
    // The cast drops the fraction instead of rounding, so 0.999 shows as 99 and 100 needs a full
    // 1.0.
    return static_cast<int>(normalized * 100.0f);
}

void SecondChanceScreen::OnShowBegin() {
    // The counter must be refilled before the root is switched on, as Update ends an active offer
    // whose counter is at or below 0.
    secondChanceCounter = secondChanceTime;
    SetActive(secondChanceRoot, true);
    SetActive(noThanksBtn, false);
    if (engine::Text* percent = completePercentText.Get()) {
        percent->SetText(fmt::format("{}%", ProgressPercent(NormalizedProgress())));
    }
    if (engine::Text* gems = diamondsValueText.Get()) {
        gems->SetText(std::to_string(GameData::Instance().Gems));
    }
}

void SecondChanceScreen::Update() {
    const engine::GameObject* offer = secondChanceRoot.Get();
    // Hiding the root, or any parent of it, pauses the countdown. It also stops Update from ending
    // the same offer twice, because EndOffer hides the root.
    if (offer == nullptr || !offer->activeInHierarchy()) {
        return;
    }
    secondChanceCounter -= engine::Time::deltaTime();
    // The test on secondChanceTime avoids a division by zero when the offer is set to last no
    // time.
    if (engine::Image* timer = secondChanceTimeImage.Get(); timer != nullptr && secondChanceTime > 0.0f) {
        timer->fillAmount = secondChanceCounter / secondChanceTime;
    }
    // With 3 seconds and a delay of 1, the button appears once the counter is down to 2, when the
    // timer's fill is about two thirds. The condition stays true afterwards, so the button is
    // switched on again each frame without effect.
    if (secondChanceCounter <= secondChanceTime - showThanksDelay) {
        SetActive(noThanksBtn, true);
    }
    if (secondChanceCounter <= 0.0f) {
        EndOffer();
    }
}

void SecondChanceScreen::EndOffer() {
    SetActive(secondChanceRoot, false);
    SetActive(noThanksBtn, false);
    UIManager::ShowScreen(EScreenType::GameOverScreen);
}

void SecondChanceScreen::OnSecondChanceClick() {
    engine::Log::Info("[SecondChanceScreen::OnSecondChanceClick] Second chance");
    // The countdown goes on while the video plays; a reward that comes after it still revives.
    channel::ADManager::Instance().SetAction(this, [] {
        // The action captures nothing of this screen and looks the game manager up when it runs,
        // so it does not depend on what the screen shows by then.
        if (BottleGameManager* manager = BottleGameManager::Instance()) {
            manager->LevelRevive();
        }
    });
}

void SecondChanceScreen::OnNoThanksBtnClick() {
    engine::Log::Info("[SecondChanceScreen::OnNoThanksBtnClick] No ads");
    EndOffer();
}

} // namespace bottle
