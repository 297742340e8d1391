/*
 * Runs one offer on two flags: videoAsked_ freezes the countdown, while answered_ closes the offer
 * for good. The countdown and the refusal button end in Decline, the reward callback in
 * OnRewarded. Whichever of the two runs first sets answered_, and the other then returns without
 * touching the game.
 */
#include "blockpuzzle/RescueScreen.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/PuzzStrings.h"

#include "channel/ADManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace blockpuzzle {

void RescueScreen::SetReason(GameOverReason reason) {
    if (engine::Text* text = txtReason.Get()) {
        text->SetText(PuzzStrings::Tr(reason == GameOverReason::TIME_OVER ? "rescue.time" : "rescue.moves"));
    }
}

void RescueScreen::Update() {
    if (videoAsked_ || answered_) {
        return;
    }
    timeLeft -= engine::Time::deltaTime();
    ShowTimeLeft();
    // Checked after the display is refreshed, so the text reads 0 and the ring is empty when the
    // offer runs out.
    if (timeLeft <= 0.0f) {
        Decline();
    }
}

void RescueScreen::ShowTimeLeft() {
    if (engine::Text* text = txtCountdown.Get()) {
        // Rounds up, so 7.2 seconds left shows 8 and 0 appears only when the time is gone. A long
        // last frame that leaves -1.3 still shows 0, not -1.
        text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, timeLeft)))));
    }
    if (engine::Image* ring = countdownRing.Get()) {
        ring->fillAmount = std::clamp(timeLeft / OfferSeconds, 0.0f, 1.0f);
    }
}

void RescueScreen::OnRescueButtonPressed() {
    if (answered_ || !InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    // A second press asks for the video again (the first may have been closed); OnRewarded runs once.
    videoAsked_ = true;
    if (engine::Text* text = txtWaiting.Get()) {
        text->gameObject().SetActive(true);
    }
    channel::ADManager::Instance().SetAction(this, [this] { OnRewarded(); });
}

void RescueScreen::OnRewarded() {
    if (answered_) {
        return;
    }
    // Set whether or not a game is current, so the offer is used up either way.
    answered_ = true;
    if (GamePlay* play = GamePlay::Current()) {
        play->OnRescueDone(false);
    }
}

void RescueScreen::OnNoRescueButtonPressed() {
    if (answered_ || !InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    Decline();
}

void RescueScreen::Decline() {
    if (answered_) {
        return;
    }
    answered_ = true;
    if (GamePlay* play = GamePlay::Current()) {
        play->OnRescueDiscarded();
    }
}

} // namespace blockpuzzle
