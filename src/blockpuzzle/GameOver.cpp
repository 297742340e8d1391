/*
 * Fills the game-over window and passes its two buttons on to the window stack. The score comes
 * from the caller but the best score is read from the preferences, so the game's end has to be
 * recorded before SetLevelScore runs; GamePlay's OnGameOver keeps that order.
 */
#include "blockpuzzle/GameOver.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/NumberText.h"
#include "blockpuzzle/ScoreManager.h"
#include "blockpuzzle/StackManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"

#include "channel/ADManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace blockpuzzle {

void GameOver::OnEnable() {
    channel::ADManager::Instance().ShowYS();
}

void GameOver::SetLevelScore(int score, bool newBest) {
    if (engine::GameObject* badge = newBestBadge.Get()) {
        badge->SetActive(newBest);
        if (newBest) {
            // Starting at half size gives the tween something to grow from; it reaches full size
            // in 0.35 s.
            badge->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
            engine::Tweens::Scale(badge->transform(), 1.0f, 0.35f);
        }
    }
    const std::string key = ScoreManager::BestScoreKey(GameController::gameMode);
    if (engine::Text* text = txtScore.Get()) {
        text->SetText(NumberText::Grouped(score));
    }
    if (engine::Text* text = txtBestScore.Get()) {
        text->SetText(NumberText::Grouped(engine::PlayerPrefs::GetInt(key, 0)));
    }
}

void GameOver::OnHomeButtonPressed() {
    // A press that canInput refuses does nothing, not even play the click.
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->OnBackButtonPressed();
}

void GameOver::OnReplayButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager::PlayButtonClick();
    StackManager::Instance()->RestartGamePlay();
}

} // namespace blockpuzzle
