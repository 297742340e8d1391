// PlumGameManager's sections: controls, pools, spawning, game over, clear-the-box reward, frame callbacks.
#include "merge/PlumGameManager.h"

#include "merge/Circle.h"

#include "channel/ADManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace merge {

namespace {

// Reset loads this scene by name, while RetureMain goes to the hub by build index 0.
constexpr const char* SCENE_NAME = "GameScene";

// This helper and the two after it do nothing when the reference is empty, so a scene may leave a
// label or group unset.
void ShowObjectOf(const engine::Ref<engine::Text>& text) {
    if (engine::Text* t = text.Get()) {
        t->gameObject().SetActive(true);
    }
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}

/// The waiting piece the controls may act on: present, shown, and not on its way out (a piece cleared by
/// the reward or at game over must not be dropped, or it would come back from the pool already falling).
Circle* Usable(const engine::Ref<Circle>& piece) {
    Circle* c = piece.Get();
    return c != nullptr && c->gameObject().activeInHierarchy() && !c->IsVanishing() ? c : nullptr;
}

/// The first object of that name below root, depth first (the panel's arrow sits in its card).
engine::GameObject* FindBelow(engine::Transform& root, std::string_view name) {
    // root itself is not tested. A child is compared before its own children are searched, and
    // nullptr comes back when no name matches.
    for (engine::Transform* child : root.children()) {
        if (child->gameObject().name() == name) {
            return &child->gameObject();
        }
        if (engine::GameObject* found = FindBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// ---- controls ------------------------------------------------------------------------------------------

void PlumGameManager::SetMod(int i) {
    // Only stores the choice; ShowPreview reads it at the next spawn and changes the preview's
    // controller then.
    ModNum = i;
}

void PlumGameManager::GameStart() {
    SetActive(mainGameGroup, true);
    ShowObjectOf(scoreText);
    ShowObjectOf(bestScoreText);
    ShowObjectOf(maxScoreText);
    SetActive(startGroup, false);
    // Must be drawn before the first NextCircle, which gives nextLevel_ to the piece and only then
    // draws the following one.
    nextLevel_ = DrawLevel();
    Invoke("NextCircle", 0.5f, [this] { NextCircle(); });
}

void PlumGameManager::TouchDown() {
    if (Circle* piece = Usable(lastCircle)) {
        Music(Touch);
        piece->isDrag = true;
    }
}

void PlumGameManager::TouchUp() {
    if (Circle* piece = Usable(lastCircle)) {
        piece->Drop();
        // Emptying lastCircle is the signal WaitNext polls for: the next piece comes 1 s after it.
        // A release with no usable piece leaves the reference alone, so the wait goes on.
        lastCircle.Reset();
    }
}

void PlumGameManager::ItemBoom() {
    // Clear runs only when the channel calls this action back, which may be after the game has
    // ended, so Clear checks isGameOver itself.
    channel::ADManager::Instance().SetAction(this, [this] { Clear(); });
}

void PlumGameManager::InfoBtton() {
    engine::GameObject* panel = circularGroup.Get();
    if (panel == nullptr) {
        return;
    }
    panel->SetActive(true);
    if (engine::GameObject* arrow = FindBelow(panel->transform(), "Circular Arrow")) {
        if (auto* animator = arrow->GetComponent<engine::Animator>()) {
            animator->Play("lerp");
        }
    }
}

void PlumGameManager::ButtonDowmMusic() {
    channel::ADManager::Instance().ShowYS();
    if (engine::AudioSource* source = ButtonDowm.Get()) {
        source->Play();
    }
}

void PlumGameManager::Reset() {
    Invoke("Reset", 0.1f, [] { engine::SceneManager::LoadScene(SCENE_NAME); });
}

void PlumGameManager::RetureMain() {
    engine::SceneManager::LoadScene(0);
}

void PlumGameManager::Music(const std::shared_ptr<const engine::AudioClip>& s) {
    if (engine::AudioSource* source = audio.Get()) {
        // One source serves the clips played here, so each call replaces the clip of the call
        // before.
        source->clip = s;
        source->Play();
    }
}

// ---- pools ---------------------------------------------------------------------------------------------

Circle* PlumGameManager::MakeCircle() {
    engine::GameObject* effectObject = engine::Resources::Instantiate(effectPrefab, effectGroup.Get());
    engine::GameObject* pieceObject = engine::Resources::Instantiate(circlePrefab, circleGroup.Get());
    auto* piece = pieceObject != nullptr ? pieceObject->GetComponent<Circle>() : nullptr;
    // Nothing has been appended yet, so a failure destroys whichever half was built and leaves
    // both pools as they were.
    if (piece == nullptr) {
        engine::Log::Error("[PlumGameManager] the piece template '{}' cannot be built or has no Circle; give "
                           "circlePrefab the path of a piece template",
                           circlePrefab);
        if (effectObject != nullptr) {
            engine::Destroy(effectObject);
        }
        if (pieceObject != nullptr) {
            engine::Destroy(pieceObject);
        }
        return nullptr;
    }
    auto* burst = effectObject != nullptr ? effectObject->GetComponent<engine::ParticleSystem>() : nullptr;
    if (effectObject != nullptr) {
        // The size is read before appending, so the first pair is named "Effect 0" and "Circle 0".
        effectObject->SetName("Effect " + std::to_string(effectPool.size()));
    }
    // Appended even when burst is null: a piece can exist without an effect, but effectPool[i]
    // must stay paired with circlePool[i].
    effectPool.emplace_back(burst);
    pieceObject->SetName("Circle " + std::to_string(circlePool.size()));
    piece->gameManager = this;
    piece->effect = burst;
    circlePool.emplace_back(piece);
    return piece;
}

Circle* PlumGameManager::GetCircle() {
    const int count = static_cast<int>(circlePool.size());
    for (int i = 0; i < count; ++i) {
        // The cursor moves before the test, so the search begins behind the piece found last and
        // visits each slot once. With 30 pieces, a cursor at 29 goes to 0; a fresh cursor at 0
        // tries piece 1 first and piece 0 last.
        poolCursor = poolCursor + 1 >= count ? 0 : poolCursor + 1;
        Circle* piece = circlePool[static_cast<std::size_t>(poolCursor)].Get();
        // Tests the piece's own flag, so one that is hidden merely because its parent is inactive
        // does not count as free.
        if (piece != nullptr && !piece->gameObject().activeSelf()) {
            return piece;
        }
    }
    return MakeCircle();
}

// The result holds plain pointers, good for immediate use only; code that waits between pieces
// must keep Refs instead. The piece waiting at the spawn point is included when active.
std::vector<Circle*> PlumGameManager::ActiveCircles() const {
    std::vector<Circle*> active;
    for (const engine::Ref<Circle>& ref : circlePool) {
        if (Circle* piece = ref.Get(); piece != nullptr && piece->gameObject().activeInHierarchy()) {
            active.push_back(piece);
        }
    }
    return active;
}

// ---- spawning ------------------------------------------------------------------------------------------

int PlumGameManager::DrawLevel() const {
    // The upper bound follows maxLevel up to 3 and is 5 beyond that: maxLevel 2 passes 0 and 2,
    // maxLevel 4 passes 0 and 5. The max with 1 keeps the bounds from meeting at 0.
    const int n = maxLevel <= 3 ? maxLevel : 5;
    return engine::Random::Range(0, std::max(n, 1));
}

void PlumGameManager::NextCircle() {
    if (isGameOver) {
        return;
    }
    Circle* piece = GetCircle();
    // MakeCircle has logged the reason. No WaitNext is started on this path, so no further spawn
    // follows from it.
    if (piece == nullptr) {
        return;
    }
    lastCircle = piece;
    // The level is set while the piece is still inactive, so it is in place when the piece is
    // switched on below.
    piece->level = nextLevel_;
    // The guide line was hidden by the last drop of this pooled piece; each spawned piece shows it again.
    if (piece->transform().childCount() > 0) {
        piece->transform().GetChild(0)->gameObject().SetActive(true);
    }
    piece->gameObject().SetActive(true);
    // Redrawn only after the piece took the old value, so the preview shows the piece after this
    // one.
    nextLevel_ = DrawLevel();
    ShowPreview();
    StartCoroutine(WaitNext());
}

// NextCircle and this routine start each other in turn: one spawn, one wait, one spawn. A wait
// still running at game over ends harmlessly, because NextCircle returns at once and starts no new
// wait.
engine::Coroutine PlumGameManager::WaitNext() {
    while (lastCircle) {
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(1.0);
    NextCircle();
}

void PlumGameManager::ShowPreview() {
    engine::GameObject* preview = nextPreview.Get();
    if (preview == nullptr) {
        return;
    }
    if (auto* animator = preview->GetComponentInChildren<engine::Animator>(true)) {
        const std::string path = Circle::ControllerFor(ModNum);
        // The controller is set only when its path differs, so an unchanged look keeps its
        // animator state; an empty path keeps the present controller. The level is set afterwards,
        // so it reaches the controller now in use.
        if (!path.empty() &&
            (animator->controller() == nullptr || animator->controller()->source() != path)) {
            animator->SetController(path);
        }
        animator->SetInteger("Level", nextLevel_);
    }
    preview->SetActive(!isGameOver);
}

// ---- game over -----------------------------------------------------------------------------------------

void PlumGameManager::GameOver() {
    if (isGameOver) {
        return;
    }
    channel::ADManager::Instance().ShowYS();
    Music(End);
    // Set before the pieces start to vanish, because NextCircle, Clear and ShowPreview all check
    // it to stay out of the way.
    isGameOver = true;
    std::vector<Circle*> pieces = ActiveCircles();
    // The best score is stored now with the points the pieces left in the box are about to add, so closing
    // the app while they vanish loses nothing; the routine stores it again once they have.
    int pending = 0;
    for (Circle* piece : pieces) {
        // A piece of level n counts 2 to the power n. With score 100 and levels 0, 2 and 3 left,
        // pending is 1 + 4 + 8 = 13 and 113 is stored.
        pending += 1 << piece->level;
    }
    StoreBest(score + pending);
    SetActive(nextPreview, false);
    StartCoroutine(GameOverRoutione(pieces));
}

// pieces is taken by value because the routine outlives GameOver, whose local vector is gone after
// the first wait.
engine::Coroutine PlumGameManager::GameOverRoutione(std::vector<Circle*> pieces) {
    // Refs from here on: a piece may be gone by the time its turn comes.
    std::vector<engine::Ref<Circle>> queue(pieces.begin(), pieces.end());
    // Every body is stopped before the first piece vanishes, so the rest of the pile does not move
    // while its turn comes.
    for (Circle* piece : pieces) {
        if (engine::Rigidbody2D* body = piece->rigid.Get()) {
            body->SetSimulated(false);
        }
    }
    pieces.clear();
    for (const engine::Ref<Circle>& ref : queue) {
        if (Circle* piece = ref.Get()) {
            piece->Hide(Circle::VANISH_IN_PLACE);
        }
        // The pause also follows a piece that is already gone. Twenty entries take about 2 s, and
        // the end screen opens 1 s after that.
        co_await engine::WaitSeconds(0.1);
    }
    co_await engine::WaitSeconds(1.0);
    StoreBest(score);
    const int best = engine::PlayerPrefs::GetInt(MAX_SCORE_KEY, 0);
    const engine::Text* shown = scoreText.Get();
    SetText(subScoreText,
            std::string(SCORE_PREFIX) + (shown != nullptr ? shown->text() : std::to_string(score)));
    SetText(MyMaxScoreText, std::string(SCORE_PREFIX) + std::to_string(best));
    SetActive(endGroup, true);
}

void PlumGameManager::StoreBest(int candidate) {
    const int stored = engine::PlayerPrefs::GetInt(MAX_SCORE_KEY, 0);
    // The stored value never goes down. A missing key is written even for a candidate of 0, and
    // repeating a call with the same score writes nothing.
    if (candidate > stored || !engine::PlayerPrefs::HasKey(MAX_SCORE_KEY)) {
        engine::PlayerPrefs::SetInt(MAX_SCORE_KEY, std::max(candidate, stored));
    }
}

// ---- clear-the-box reward ------------------------------------------------------------------------------

void PlumGameManager::Clear() {
    if (isGameOver) {
        return; // the pieces are already vanishing and scoring: a late reward adds nothing
    }
    std::vector<Circle*> pieces = ActiveCircles();
    // All bodies stop before any piece is hidden, as at game over.
    for (Circle* piece : pieces) {
        if (engine::Rigidbody2D* body = piece->rigid.Get(); body != nullptr && !piece->IsVanishing()) {
            body->SetSimulated(false);
        }
    }
    for (Circle* piece : pieces) {
        piece->Hide(Circle::VANISH_IN_PLACE); // a piece already vanishing ignores it
    }
    Invoke("ShowNextCircle", 0.5f, [this] { ShowNextCircle(); });
}

// Clear leaves lastCircle set, so WaitNext is still waiting and no new piece is spawned; the same
// piece is switched on again. After a drop there is nothing to show.
void PlumGameManager::ShowNextCircle() {
    if (Circle* piece = lastCircle.Get()) {
        piece->gameObject().SetActive(true);
    }
}

// ---- frame callbacks -----------------------------------------------------------------------------------

void PlumGameManager::Awake() {
    circlePool.clear();
    effectPool.clear();
    // A failed MakeCircle adds nothing, so the pools may end up smaller than poolSize; GetCircle
    // makes more on demand.
    for (int i = 0; i < poolSize; ++i) {
        MakeCircle();
    }
    if (!engine::PlayerPrefs::HasKey(MAX_SCORE_KEY)) {
        engine::PlayerPrefs::SetInt(MAX_SCORE_KEY, 0);
    }
    SetText(maxScoreText, std::to_string(engine::PlayerPrefs::GetInt(MAX_SCORE_KEY, 0)));
}

void PlumGameManager::Start() {
    SetText(StartScoreText, std::to_string(engine::PlayerPrefs::GetInt(MAX_SCORE_KEY, 0)));
}

void PlumGameManager::Update() {
    if (engine::Input::GetKeyDown("Space")) {
        ItemBoom();
    }
    if (engine::Input::GetBackDown()) {
        RetureMain();
    }
}

void PlumGameManager::LateUpdate() {
    // shownScore_ starts at -1, so the first pass writes the label even for a score of 0.
    if (score != shownScore_) {
        shownScore_ = score;
        SetText(scoreText, std::to_string(score));
    }
}

} // namespace merge
