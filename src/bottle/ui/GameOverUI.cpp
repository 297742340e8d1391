/*
 * Shows the result of a finished level and turns the player's tap into the next step. OnShowBegin
 * reads the outcome once into WinStatus, which then decides the header, the reward line, the
 * animator trigger and what OnPointerClick does. The gem balance is drawn on showing and again on
 * every gem change, so a video's reward needs no redraw of its own.
 */
#include "bottle/ui/GameOverUI.h"

#include "bottle/BottleGameManager.h"
#include "bottle/GameData.h"
#include "bottle/GamePlayControl.h"
#include "bottle/ui/FlyingsGems.h"
#include "bottle/ui/SecondChanceScreen.h"
#include "bottle/ui/UIManager.h"

#include "channel/ADManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace bottle {

// The strings are the names under which these methods can be bound, so renaming one breaks
// whatever refers to it.
GameOverUI::GameOverUI() {
    AddHandler("OnRewardCollect", [this] { OnRewardCollect(); });
    AddHandler("CloseAndProceedToMainMenu", [this] { CloseAndProceedToMainMenu(); });
    AddHandler("HideRewardButton", [this] { HideRewardButton(); });
    AddHandler("RequestStoreReview", [this] { RequestStoreReview(); });
}

// 42 gives "完成 42% 进度".
std::string GameOverUI::LostHeader(int percent) {
    return "完成 " + std::to_string(percent) + "% 进度";
}

void GameOverUI::OnAwake() {
    instance_ = this;
    if (engine::Button* button = btnReward.Get()) {
        button->onClick.Subscribe(this, [this] { OnRewardCollect(); });
    }
    // The balance follows the video's gems while the screen is up.
    GameData::Instance().OnChangeGems.Subscribe(this, [this](int) { RefreshBalance(); });
}

void GameOverUI::RefreshBalance() {
    if (engine::Text* label = diamondsValueText.Get()) {
        label->SetText(std::to_string(GameData::Instance().Gems));
    }
}

// WinStatus has to be set before the header and reward line are filled in, as both depend on it.
// Every showing adds one to the session's games played, won or lost.
void GameOverUI::OnShowBegin() {
    if (FlyingsGems* gems = flyingGems.Get()) {
        gems->Hide();
    }
    const UIManager* ui = UIManager::Instance();
    const GamePlayControl* play = ui != nullptr ? ui->GamePlay() : GamePlayControl::Instance();
    // Without a play control the level counts as lost.
    WinStatus = play != nullptr && play->IsWon();
    BottleGameManager* manager = BottleGameManager::Instance();
    if (manager != nullptr) {
        manager->SetSessionGamesPlayed(manager->SessionGamesPlayed() + 1);
    }
    RefreshBalance();
    if (engine::Text* line = gemsLabel.Get()) {
        line->gameObject().SetActive(WinStatus);
        if (WinStatus && manager != nullptr) {
            line->SetText("+" + std::to_string(manager->GemsReward()));
        }
    }
    engine::Animator* fade = fadeAnimator.Get();
    std::string header;
    if (WinStatus) {
        header = WON_HEADER;
        if (fade != nullptr) {
            fade->SetTrigger("Fade");
        }
    } else {
        // With no progress control the header is built from a progress of 0.
        const LevelProgressControl* progress = ui != nullptr ? ui->ProgressControl() : nullptr;
        header = LostHeader(SecondChanceScreen::ProgressPercent(
            progress != nullptr ? progress->CurrentProgressNormalized : 0.0f));
        if (fade != nullptr) {
            // A lost level gets "Idle" only while the manager reports NeedRevive; without a
            // manager it gets "Fade".
            fade->SetTrigger(manager != nullptr && manager->NeedRevive() ? "Idle" : "Fade");
        }
    }
    if (engine::Text* title = txtHeader.Get()) {
        title->SetText(header);
    }
}

void GameOverUI::OnRewardCollect() {
    // The gems are added inside the action handed to the ad manager, not by the click itself.
    channel::ADManager::Instance().SetAction(this, [this] {
        GameData::Instance().AddGems(VIDEO_GEMS);
        if (FlyingsGems* gems = flyingGems.Get()) {
            gems->Show();
        }
    });
}

// Closes the screen without starting or restarting a level, unlike a tap on it.
void GameOverUI::CloseAndProceedToMainMenu() {
    Hide();
}

void GameOverUI::OnPointerClick(const engine::PointerEventData&) {
    BottleGameManager* manager = BottleGameManager::Instance();
    if (manager == nullptr) {
        return;
    }
    if (WinStatus) {
        manager->LevelNext();
    } else {
        manager->LevelRestart();
    }
}

} // namespace bottle
