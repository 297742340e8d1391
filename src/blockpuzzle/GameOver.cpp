#include "blockpuzzle/GameOver.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/InputManager.h"
#include "blockpuzzle/NumberText.h"
#include "blockpuzzle/ScoreManager.h"
#include "blockpuzzle/StackManager.h"

#include "channel/ADManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace blockpuzzle {

void GameOver::OnEnable() {
    channel::ADManager::Instance().ShowYS();
}

void GameOver::SetLevelScore(int score) {
    const std::string key = ScoreManager::BestScoreKey(GameController::gameMode);
    if (engine::Text* text = txtScore.Get()) {
        text->SetText(NumberText::Grouped(score));
    }
    if (engine::Text* text = txtBestScore.Get()) {
        text->SetText(NumberText::Grouped(engine::PlayerPrefs::GetInt(key, 0)));
    }
}

void GameOver::OnHomeButtonPressed() {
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
