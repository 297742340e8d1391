#pragma once
// PlumGameManager: the one manager of the merge game's scene. It owns the pools of pieces and effects,
// spawns the next piece 1 s after each drop, turns touch down and up into holding and dropping, keeps the
// score, runs the game over (every piece left shrinks away and scores, the best score is stored under
// "MaxScore"), offers the clear-the-box reward through the channel bridge and leads back to the hub.
//
// Every new game reloads the scene, so each field starts again from its value here.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
} // namespace engine

namespace merge {

class Circle;

class PlumGameManager : public engine::Component {
public:
    /// The preference holding the best score of all games.
    static constexpr const char* MAX_SCORE_KEY = "MaxScore";
    /// What the end screen puts before the final and the best score.
    static constexpr const char* SCORE_PREFIX = "分数: ";

    /// Look set of the pieces, 1 to 7.
    int ModNum = 1;
    /// Points of the current game.
    int score = 0;
    /// Highest level formed by a merge in this game (never lowered).
    int maxLevel = 1;
    /// The game has ended.
    bool isGameOver = false;
    /// Resource path of the piece template (stored inactive).
    std::string circlePrefab;
    /// Parent of all pieces; its origin is the spawn point.
    engine::Ref<engine::Transform> circleGroup;
    /// Every piece made so far.
    std::vector<engine::Ref<Circle>> circlePool;
    /// Resource path of the burst effect template.
    std::string effectPrefab;
    /// Parent of all effects.
    engine::Ref<engine::Transform> effectGroup;
    /// Every effect made so far; effectPool[i] belongs to circlePool[i].
    std::vector<engine::Ref<engine::ParticleSystem>> effectPool;
    /// The piece waiting at the spawn point or held; none once it is dropped.
    engine::Ref<Circle> lastCircle;
    /// Number of pieces made when the scene starts.
    int poolSize = 30;
    /// Where the last search of the pool stopped.
    int poolCursor = 0;
    /// Start screen, end screen, and the info panel (with its child "Circular Arrow").
    engine::Ref<engine::GameObject> startGroup;
    engine::Ref<engine::GameObject> endGroup;
    engine::Ref<engine::GameObject> circularGroup;
    /// Current score; the label shown during play; the best score as stored when the scene started.
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> bestScoreText;
    engine::Ref<engine::Text> maxScoreText;
    /// Final and best score on the end screen; best score on the start screen.
    engine::Ref<engine::Text> subScoreText;
    engine::Ref<engine::Text> MyMaxScoreText;
    engine::Ref<engine::Text> StartScoreText;
    /// The play field and its controls.
    engine::Ref<engine::GameObject> mainGameGroup;
    /// Plays the game's clips; plays the button sound.
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::AudioSource> ButtonDowm;
    /// Played on touch down and at game over.
    std::shared_ptr<const engine::AudioClip> Touch;
    std::shared_ptr<const engine::AudioClip> End;
    /// Carried for the scene's use; nothing here plays them.
    std::shared_ptr<const engine::AudioClip> Win;
    std::shared_ptr<const engine::AudioClip> Btn;
    std::shared_ptr<const engine::AudioClip> Remove;
    /// Shows the level of the piece that comes next (may be empty).
    engine::Ref<engine::GameObject> nextPreview;

    /// Chooses the look set (the look buttons of the start screen).
    void SetMod(int i);
    /// Shows the play field and the scores, hides the start screen; the first piece comes after 0.5 s.
    void GameStart();
    /// Holds the waiting piece, if there is one.
    void TouchDown();
    /// Drops the waiting or held piece, if there is one.
    void TouchUp();
    /// The clear-the-box reward: asks the channel for a rewarded video; a watched one clears the box.
    void ItemBoom();
    /// Shows the info panel and turns its arrow.
    void InfoBtton();
    /// The buttons' click: the host's native advertisement, then the button sound.
    void ButtonDowmMusic();
    /// A new game: the scene again after 0.1 s.
    void Reset();
    /// Back to the hub (build index 0).
    void RetureMain();
    /// Called by a piece that stayed more than 5 s in the danger zone; later calls are ignored.
    void GameOver();
    /// Plays a clip through `audio`.
    void Music(const std::shared_ptr<const engine::AudioClip>& s);

    /// Spawns the next piece at the spawn point (nothing after game over).
    void NextCircle();
    /// A pooled piece that is inactive, searching on from the cursor with wrap-around; a new one when
    /// every piece is in use.
    Circle* GetCircle();
    /// Makes one piece and its effect and appends them to the pools.
    Circle* MakeCircle();
    /// Shows the waiting piece again after the box was cleared.
    void ShowNextCircle();

    /// The level the next piece will have (what the preview shows).
    int nextLevel() const { return nextLevel_; }
    /// Every active piece of the pool.
    std::vector<Circle*> ActiveCircles() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Coroutine WaitNext();
    engine::Coroutine GameOverRoutione(std::vector<Circle*> pieces);
    engine::Coroutine ClearRoutine();
    void Clear();
    int DrawLevel() const;
    void StoreBest(int candidate);
    void ShowPreview();

    int nextLevel_ = 0;
    int shownScore_ = -1; // the score scoreText shows, so the label changes only when the score does
};

} // namespace merge
