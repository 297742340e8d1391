#pragma once
// ScoreManager: the score of the game on screen, its counting display, the floating "+n" text and the
// best score of the mode ("BestScore_" + mode).
#include "blockpuzzle/GameMode.h"
#include "blockpuzzle/Singleton.h"

#include "engine/core/Coroutine.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace blockpuzzle {

class OutlinedText;

class ScoreManager : public Singleton<ScoreManager> {
public:
    /// Frames the score display counts over before it shows the new score.
    static constexpr int COUNT_STEPS = 9;

    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> highScore;
    /// The floating points text object and the text inside it.
    engine::Ref<engine::GameObject> scoreAnimator;
    engine::Ref<engine::Text> txtAnimatedText;
    /// The outlined text txtAnimatedText is the face of, when there is one: set as a whole.
    engine::Ref<OutlinedText> animatedOutline;
    /// How far above the pointer the "+n" text floats, in canvas units (clear of the finger).
    float floatAbove = 150.0f;
    int Score = 0;

    static std::string BestScoreKey(GameMode mode);

    void Start() override;
    /// Adds points and counts the display up to them; with doAnimate the "+n" text floats at the pointer.
    void AddScore(int scoreToAdd, bool doAnimate);
    /// A resumed game's score, shown at once: the player has seen it already, so it does not count up.
    void RestoreScore(int score);
    /// Counts the display from lastScore to currentScore over COUNT_STEPS frames, then hides "+n" 1.0 s
    /// later.
    engine::Coroutine SetScore(int lastScore, int currentScore);
    int GetScore() const { return Score; }
};

} // namespace blockpuzzle
