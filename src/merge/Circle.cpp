// Circle's sections: look sets, lifecycle, holding and dropping, merging, growing, vanishing, danger zone.
#include "merge/Circle.h"

#include "merge/PlumGameManager.h"

#include "channel/ADManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/gtx/norm.hpp>

#include <algorithm>
#include <array>

namespace merge {

namespace {
constexpr const char* LEVEL_PARAMETER = "Level";
constexpr glm::vec4 DANGER_TINT{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 NO_TINT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* DANGER_TAG = "Finish";
constexpr const char* PIECE_TAG = "Circle";
} // namespace

// ---- look sets -----------------------------------------------------------------------------------------

const char* Circle::ControllerFor(int modNum) {
    // Look set numbers start at 1 and the table at 0: number 1 gives the first entry and 7 the
    // last, while 0 and 8 give the empty string, on which Start keeps the controller the piece
    // already has.
    static constexpr std::array<const char*, 7> CONTROLLERS{
        "MyAnimations/Ac Circle", "MyAnimations/AC1", "MyAnimations/AC2", "MyAnimations/AC3",
        "MyAnimations/AC4",       "MyAnimations/AC5", "MyAnimations/AC6"};
    if (modNum < 1 || modNum > static_cast<int>(CONTROLLERS.size())) {
        return "";
    }
    return CONTROLLERS[static_cast<std::size_t>(modNum - 1)];
}

// ---- lifecycle -----------------------------------------------------------------------------------------

void Circle::Awake() {
    rigid = gameObject().GetComponent<engine::Rigidbody2D>();
    circle = gameObject().GetComponent<engine::CircleCollider2D>();
    anim = gameObject().GetComponent<engine::Animator>();
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (transform().childCount() > 0) {
        // Whatever stands first among the children is taken as the guide line, so the piece
        // template has to keep the line in that place.
        dropLine = &transform().GetChild(0)->gameObject();
    }
}

// Puts on the manager's look set. The source paths are compared so that a piece already wearing
// the right controller is not restarted.
void Circle::Start() {
    PlumGameManager* manager = gameManager.Get();
    engine::Animator* animator = anim.Get();
    if (manager == nullptr || animator == nullptr) {
        return;
    }
    const std::string path = ControllerFor(manager->ModNum);
    const engine::AnimatorController* current = animator->controller();
    if (!path.empty() && (current == nullptr || current->source() != path)) {
        animator->SetController(path);
        // A new controller starts from its defaults: the level set when the piece was enabled is given
        // again, or a piece first spawned above level 0 would wear the level-0 look.
        animator->SetInteger(LEVEL_PARAMETER, level);
    }
}

// The level is handed to the animator at this moment, so it has to be set before the piece is
// enabled for the look to match.
void Circle::OnEnable() {
    if (engine::Animator* animator = anim.Get()) {
        animator->SetInteger(LEVEL_PARAMETER, level);
    }
}

void Circle::OnDisable() {
    level = 0;
    isDrag = false;
    isMerge = false;
    wasBusy_ = false;
    vanishing_ = false;
    transform().SetLocalPosition(glm::vec3(0.0f));
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Drops the size of the last use; the animator controller gives the next one.
    transform().SetLocalScale(glm::vec3(0.0f));
    if (engine::Rigidbody2D* body = rigid.Get()) {
        // Physics stays off until Drop, otherwise a waiting piece would fall from the spawn point.
        body->SetSimulated(false);
        body->SetVelocity(glm::vec2(0.0f));
        body->SetAngularVelocity(0.0f);
    }
    if (engine::CircleCollider2D* collider = circle.Get()) {
        // Hide switches the collider off, so it has to be on again for the next use from the pool.
        collider->SetEnabled(true);
    }
}

// ---- holding and dropping ------------------------------------------------------------------------------

void Circle::Drag() {
    isDrag = true;
}

void Circle::Drop() {
    isDrag = false;
    if (engine::Rigidbody2D* body = rigid.Get()) {
        body->SetSimulated(true);
    }
    if (engine::GameObject* line = dropLine.Get()) {
        line->SetActive(false);
    }
}

void Circle::Update() {
    if (isDrag) {
        FollowPointer();
    }
    // Catches the frame in which isMerge has gone from true to false. wasBusy_ is refreshed after
    // this test; refreshed before it, the two flags would agree here and the wake would never run.
    if (wasBusy_ && !isMerge) {
        WakeForMerge();
    }
    wasBusy_ = isMerge;
}

void Circle::FollowPointer() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return;
    }
    const glm::vec2 screen = engine::Input::pointerPosition();
    const float distance = transform().position().z - camera->transform().position().z;
    float x = camera->ScreenToWorldPoint({screen.x, screen.y, distance}).x;
    // The scale is taken as the diameter: at 1.2 the half is 0.6, and the centre stays between
    // -2.3 and 2.3.
    const float halfScale = 0.5f * transform().localScale().x;
    leftBorder = halfScale - BOX_HALF_WIDTH;
    rightBorder = BOX_HALF_WIDTH - halfScale;
    // Written out rather than std::clamp: a piece wider than the box gives left > right, where the left
    // border wins.
    if (x < leftBorder) {
        x = leftBorder;
    } else if (x > rightBorder) {
        x = rightBorder;
    }
    const glm::vec3 old = transform().position();
    const glm::vec3 target{x, HOVER_Y, 0.0f};
    // Covers 80 percent of the remaining way per frame: a gap of 1 is 0.2 after one frame and 0.04
    // after two. The same step lifts the piece to the hover height.
    transform().SetPosition(old + (target - old) * 0.8f);
}

// ---- merging -------------------------------------------------------------------------------------------

void Circle::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (collision.gameObject == nullptr || !collision.gameObject->CompareTag(PIECE_TAG)) {
        return;
    }
    if (auto* other = collision.gameObject->GetComponent<Circle>()) {
        TryMerge(*other);
    }
}

void Circle::TryMerge(Circle& other) {
    // Two pieces of level 8 may still merge into a 9, but two 9s may not.
    if (other.level != level || isMerge || other.isMerge || level > TOP_LEVEL - 1) {
        return;
    }
    const glm::vec3 mine = transform().position();
    const glm::vec3 theirs = other.transform().position();
    // Both pieces of a touching pair can run this test, and one of them has to be the absorber. At
    // equal heights the one further right is chosen: of x 1 and x 2, the piece at 2 grows.
    const bool lower = mine.y < theirs.y || (mine.y == theirs.y && mine.x > theirs.x);
    if (!lower) {
        return; // the same test on the other piece makes that one the absorber
    }
    // Hide marks the other piece busy and LevelUp marks this one, both before this method returns,
    // so a third equal piece touching either of them is refused in the same step.
    other.Hide(mine);
    if (engine::AudioSource* sound = audio.Get()) {
        sound->Play();
    }
    LevelUp();
}

void Circle::WakeForMerge() {
    // The physics reports no stays between bodies that sleep, and a piece may have fallen asleep next to an
    // equal one while it or that one was busy. Waking it wakes the pile it touches, so the next step reports
    // its contacts again and the merge test above sees the equal neighbour.
    if (engine::Rigidbody2D* body = rigid.Get()) {
        body->WakeUp();
    }
}

// ---- growing -------------------------------------------------------------------------------------------

void Circle::LevelUp() {
    isMerge = true;
    if (engine::Rigidbody2D* body = rigid.Get()) {
        body->SetVelocity(glm::vec2(0.0f));
        body->SetAngularVelocity(0.0f);
    }
    StartCoroutine(GrowRoutine());
}

engine::Coroutine Circle::GrowRoutine() {
    // The look changes at 0.2 s and level itself at 0.5 s. In between level still holds the old
    // number, hence the level + 1 given to the animator.
    co_await engine::WaitSeconds(0.2);
    if (engine::Animator* animator = anim.Get()) {
        animator->SetInteger(LEVEL_PARAMETER, level + 1);
    }
    EffectPlay();
    co_await engine::WaitSeconds(0.3);
    ++level;
    if (level == TOP_LEVEL) {
        channel::ADManager::Instance().ShowYS();
        ShowMaxBanner();
        co_await engine::WaitSeconds(1.0);
        Hide(VANISH_IN_PLACE);
        if (engine::GameObject* banner = obj.Get()) {
            banner->SetActive(false);
        }
    }
    if (PlumGameManager* manager = gameManager.Get()) {
        // The record is only raised here: growing to 4 after a 6 leaves it at 6.
        manager->maxLevel = std::max(manager->maxLevel, level);
    }
    isMerge = vanishing_; // a piece that has started to vanish stays out of every merge
}

void Circle::ShowMaxBanner() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    // The banner is looked up by name as a child of the canvas. If either is missing the piece
    // still vanishes, just without a banner.
    engine::Transform* banner = canvas != nullptr ? canvas->transform().Find("Max") : nullptr;
    if (banner == nullptr) {
        return;
    }
    obj = &banner->gameObject();
    banner->gameObject().SetActive(true);
}

void Circle::EffectPlay() {
    engine::ParticleSystem* burst = effect.Get();
    if (burst == nullptr) {
        return;
    }
    burst->transform().SetPosition(transform().position());
    burst->transform().SetLocalScale(transform().localScale());
    burst->Play();
}

// ---- vanishing -----------------------------------------------------------------------------------------

void Circle::Hide(glm::vec3 targetPos) {
    if (vanishing_ || !gameObject().activeInHierarchy()) {
        return; // already on its way out (a merge and the clear-the-box reward at once): it scores once
    }
    vanishing_ = true;
    isMerge = true;
    if (engine::Rigidbody2D* body = rigid.Get()) {
        // Body and collider both go off, so the piece shrinks or glides through its neighbours
        // without pushing them.
        body->SetSimulated(false);
    }
    if (engine::CircleCollider2D* collider = circle.Get()) {
        collider->SetEnabled(false);
    }
    // Compares squared distance, so 1e-10 means within 0.00001 of the marker. The marker lies at y
    // 100, far above the hover height, where no absorbing piece stands.
    const bool inPlace = glm::distance2(targetPos, VANISH_IN_PLACE) < 1e-10f;
    if (inPlace) {
        EffectPlay();
    }
    StartCoroutine(HideRoutine(targetPos, inPlace));
}

engine::Coroutine Circle::HideRoutine(glm::vec3 targetPos, bool inPlace) {
    // In twenty frames the scale falls to 0.8^20, about 1 percent, or the gap to the target halves
    // down to about a millionth. The target is where the absorber stood when the merge began; it
    // is not followed.
    for (int i = 0; i < 20; ++i) {
        if (inPlace) {
            transform().SetLocalScale(transform().localScale() * 0.8f);
        } else {
            const glm::vec3 old = transform().position();
            transform().SetPosition(old + (targetPos - old) * 0.5f);
        }
        co_await engine::NextFrame();
    }
    if (PlumGameManager* manager = gameManager.Get()) {
        // Level 3 adds 8 points and level 9 adds 512. This has to come before the deactivation
        // below, since OnDisable puts level back to 0 and the piece would then add just 1.
        manager->score += 1 << level;
    }
    isMerge = false;
    gameObject().SetActive(false);
}

// ---- danger zone ---------------------------------------------------------------------------------------

void Circle::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(DANGER_TAG)) {
        return;
    }
    // Adds one physics step per call. With a step of 0.02 s the tint comes after about 100 calls
    // and the game ends after about 250.
    deadTime += engine::Time::fixedDeltaTime();
    if (deadTime > 2.0f) {
        if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
            sprite->tint = DANGER_TINT;
        }
    }
    if (deadTime > 5.0f) {
        if (PlumGameManager* manager = gameManager.Get()) {
            // Reached again on each further step the piece stays inside, so GameOver has to put up
            // with repeated calls.
            manager->GameOver();
        }
    }
}

void Circle::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(DANGER_TAG)) {
        return;
    }
    // The stay must be unbroken: a piece that leaves after 4 s starts again from zero when it
    // comes back.
    deadTime = 0.0f;
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
        sprite->tint = NO_TINT;
    }
}

} // namespace merge
