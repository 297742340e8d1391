/*
 * Turns scoring events into short messages on one shared banner. OnMoveScored keeps the streak and
 * takes its words from MessageFor, OnScoreChanged watches for the old best being passed, and both
 * end in Show, so a later message replaces the one on display.
 */
#include "blockpuzzle/PlayFeedback.h"

#include "blockpuzzle/GameController.h"
#include "blockpuzzle/OutlinedText.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/ScoreManager.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"

#include <algorithm>

namespace blockpuzzle {

void PlayFeedback::Start() {
    // Read once for the mode set at this moment, so a best saved during the game does not move the
    // mark.
    bestAtStart_ = engine::PlayerPrefs::GetInt(ScoreManager::BestScoreKey(GameController::gameMode), 0);
}

std::string PlayFeedback::MessageFor(int linesCleared, int streak) {
    std::string text;
    if (linesCleared >= 2) {
        // Four is the highest key: five lines also give "feedback.lines4".
        text = PuzzStrings::Tr("feedback.lines" + std::to_string(std::min(linesCleared, 4)));
    }
    if (streak >= 2) {
        std::string combo = PuzzStrings::Tr("feedback.combo");
        if (const auto at = combo.find("{}"); at != std::string::npos) {
            combo.replace(at, 2, std::to_string(streak));
        }
        text += (text.empty() ? "" : "  ") + combo;
    }
    return text;
}

void PlayFeedback::OnMoveScored(int linesCleared) {
    streak_ = linesCleared > 0 ? streak_ + 1 : 0;
    if (const std::string text = MessageFor(linesCleared, streak_); !text.empty()) {
        Show(text);
    }
}

void PlayFeedback::OnScoreChanged(int before, int after) {
    // With a best of 500, going from 480 to 510 announces it; reaching exactly 500 does not.
    if (bestAnnounced_ || bestAtStart_ <= 0 || before > bestAtStart_ || after <= bestAtStart_) {
        return;
    }
    bestAnnounced_ = true;
    Show(PuzzStrings::Tr("feedback.newBest"));
}

void PlayFeedback::Show(const std::string& text) {
    engine::GameObject* object = banner.Get();
    if (object == nullptr) {
        return;
    }
    if (OutlinedText* label = bannerText.Get()) {
        label->SetText(text);
    }
    object->SetActive(true);
    object->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
    engine::Tweens::Scale(object->transform(), 1.0f, 0.2f);
    // Drops the hide still pending from an earlier message, which would cut this one short.
    CancelInvoke("HideBanner");
    Invoke("HideBanner", SHOW_SECONDS, [this] { Hide(); });
}

void PlayFeedback::Hide() {
    if (engine::GameObject* object = banner.Get()) {
        object->SetActive(false);
    }
}

} // namespace blockpuzzle
