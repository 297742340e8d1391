/*
 * Drives the play screen in two ways. Update polls the level, progress and menu state every frame,
 * while the end cards react only to the game manager's state changes. On GameFinish a loss shows
 * its card at once, but a win first waits, then pays the gems and shows the card. The button
 * handlers only ask the manager to act; the cards go away when the state change that follows
 * arrives.
 */
#include "bottle/SkyhopHud.h"

#include "bottle/BottleStrings.h"
#include "bottle/GameData.h"
#include "bottle/GamePlayControl.h"

#include "channel/ADManager.h"
#include "common/StringTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bottle {

namespace {
constexpr float REWARD_DELAY = 0.5f;
}

void SkyhopHud::Start() {
    ShowCards(false, false);
    if (BottleGameManager* manager = BottleGameManager::Instance()) {
        changes_ = manager->StateChangeAsObservable().Subscribe(
            [this](const BottleGameManager::StateChange& change) { OnStateChange(change); });
        // The callback captures this, so the subscription must not outlive the component.
        changes_.AddTo(this);
    }
}

void SkyhopHud::Update() {
    if (engine::Input::GetBackDown()) {
        GoHub();
        return;
    }
    // CurrentLevel counts from 0, so level 0 is shown as 1. shownLevel_ starts at -1, which makes
    // the first frame write the label.
    const int level = GameData::Instance().CurrentLevel + 1;
    // The label is laid out again on every change of text: only when the level moves.
    if (engine::Text* text = levelText.Get(); text != nullptr && level != shownLevel_) {
        shownLevel_ = level;
        text->SetText(common::Formatted(BottleStrings::Tr("level"), {std::to_string(level)}));
    }
    const BottleGameManager* manager = BottleGameManager::Instance();
    // Without a manager this is false, so the hint stays hidden.
    const bool inMenu = manager != nullptr && manager->CurrentState() == BottleGameManager::State::MainMenu;
    GamePlayControl* play = GamePlayControl::Instance();
    if (engine::Image* fill = progressFill.Get();
        fill != nullptr && play != nullptr && play->ProgressControl()) {
        // Before the first tap of an attempt the bar is empty, not the last attempt's.
        fill->fillAmount = inMenu ? 0.0f : play->ProgressControl()->CurrentProgressNormalized;
    }
    if (engine::GameObject* h = hint.Get()) {
        h->SetActive(inMenu);
    }
}

void SkyhopHud::ShowCards(bool won, bool lost) {
    if (engine::GameObject* card = wonCard.Get()) {
        card->SetActive(won);
    }
    if (engine::GameObject* card = lostCard.Get()) {
        card->SetActive(lost);
    }
}

void SkyhopHud::OnStateChange(const BottleGameManager::StateChange& change) {
    // Any state but the finish clears both cards, so no card is carried into the next attempt.
    if (change.newState != BottleGameManager::State::GameFinish) {
        ShowCards(false, false);
        return;
    }
    channel::ADManager::Instance().ShowYS();
    BottleGameManager* manager = BottleGameManager::Instance();
    GamePlayControl* play = GamePlayControl::Instance();
    if (manager == nullptr || play == nullptr) {
        return;
    }
    // Every end card shown is one more game played.
    manager->SetSessionGamesPlayed(manager->SessionGamesPlayed() + 1);
    if (play->IsWon()) {
        Invoke("Reward", REWARD_DELAY, [this] {
            // Looked up again because this runs half a second later, when the earlier pointer may
            // no longer be valid.
            BottleGameManager* m = BottleGameManager::Instance();
            if (m == nullptr) {
                return;
            }
            // Read once, so the amount credited and the amount shown are the same. The gems are
            // added even if the label is missing.
            const int gems = m->GemsReward();
            GameData::Instance().AddGems(gems);
            if (engine::Text* text = wonGems.Get()) {
                text->SetText(common::Formatted(BottleStrings::Tr("gems"), {std::to_string(gems)}));
            }
            ShowCards(true, false);
        });
        return;
    }
    // Set on every loss, before the card appears, because the answer can differ from one loss to
    // the next.
    if (engine::GameObject* revive = reviveButton.Get()) {
        revive->SetActive(manager->NeedRevive());
    }
    ShowCards(false, true);
}

void SkyhopHud::OnNextClick() {
    if (BottleGameManager* manager = BottleGameManager::Instance()) {
        manager->LevelNext();
    }
}

void SkyhopHud::OnRestartClick() {
    if (BottleGameManager* manager = BottleGameManager::Instance()) {
        manager->LevelRestart();
    }
}

void SkyhopHud::OnReviveClick() {
    // The revive is the reward of a watched video: the host's reward message runs it.
    channel::ADManager::Instance().SetAction(this, [] {
        // Looked up when the reward arrives, not at the click, as the video runs in between.
        if (BottleGameManager* manager = BottleGameManager::Instance()) {
            manager->LevelRevive();
        }
    });
}

void SkyhopHud::GoHub() {
    // Loads by index, so the hub has to stay scene 0.
    engine::SceneManager::LoadScene(0);
}

} // namespace bottle
