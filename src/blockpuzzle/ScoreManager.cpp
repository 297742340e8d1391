/*
 * Keeps the running score and drives the texts that show it. AddScore changes Score first, then
 * starts SetScore to count the display up, and may raise the floating "+n" text, which SetScore
 * hides at its end. RestoreScore writes the score and its text directly, with no coroutine. The
 * best score is only read here, from PlayerPrefs in Start.
 */
#include "blockpuzzle/ScoreManager.h"

#include "blockpuzzle/GameController.h"
#include "blockpuzzle/NumberText.h"
#include "blockpuzzle/OutlinedText.h"
#include "blockpuzzle/PlayFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace blockpuzzle {

std::string ScoreManager::BestScoreKey(GameMode mode) {
    return "BestScore_" + GameModeName(mode);
}

void ScoreManager::Start() {
    if (engine::Text* text = txtScore.Get()) {
        text->SetText(NumberText::Grouped(Score));
    }
    // The static game mode picks the key, so it must be set before Start runs; a mode with no
    // stored best shows 0.
    if (engine::Text* text = highScore.Get()) {
        text->SetText(
            NumberText::Grouped(engine::PlayerPrefs::GetInt(BestScoreKey(GameController::gameMode), 0)));
    }
}

void ScoreManager::AddScore(int scoreToAdd, bool doAnimate) {
    const int last = Score;
    Score += scoreToAdd;
    // Score already holds the new total, so skipping the coroutine on an inactive object loses no
    // points.
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(SetScore(last, Score));
    }
    if (auto* feedback = gameObject().GetComponent<PlayFeedback>()) {
        feedback->OnScoreChanged(last, Score);
    }
    engine::GameObject* floating = scoreAnimator.Get();
    if (doAnimate && floating != nullptr) {
        if (const engine::Canvas* canvas = engine::Canvas::Of(*floating)) {
            // The scale factor turns canvas units into the pointer's screen units: 150 at a scale
            // of 2 lifts the text by 300.
            const glm::vec2 above(0.0f, floatAbove * canvas->scaleFactor());
            const glm::vec3 at = canvas->ScreenToWorld(engine::Input::pointerPosition() + above);
            floating->transform().SetPosition({at.x, at.y, 0.0f});
        }
        if (OutlinedText* outlined = animatedOutline.Get()) {
            outlined->SetText("+" + NumberText::Grouped(scoreToAdd));
        } else if (engine::Text* text = txtAnimatedText.Get()) {
            text->SetText("+" + NumberText::Grouped(scoreToAdd));
        }
        floating->SetActive(true);
    }
}

void ScoreManager::RestoreScore(int score) {
    Score = score;
    if (engine::Text* text = txtScore.Get()) {
        text->SetText(NumberText::Grouped(Score));
    }
}

engine::Coroutine ScoreManager::SetScore(int lastScore, int currentScore) {
    // Integer division: from 0 to 250 the step is 25, so nine frames show 25 to 225 and the exact
    // total follows. A gain below 10 gives step 0, and the old score stands until then.
    const int step = (currentScore - lastScore) / 10;
    for (int i = 0; i < COUNT_STEPS; ++i) {
        lastScore += step;
        if (engine::Text* text = txtScore.Get()) {
            text->SetText(NumberText::Grouped(lastScore));
        }
        co_await engine::EndOfFrame();
    }
    if (engine::Text* text = txtScore.Get()) {
        text->SetText(NumberText::Grouped(currentScore));
    }
    co_await engine::WaitSeconds(1.0);
    if (engine::GameObject* floating = scoreAnimator.Get()) {
        floating->SetActive(false);
    }
}

} // namespace blockpuzzle
