#pragma once
// Circle: one merge piece. It waits at the spawn point, follows the pointer while held, falls once
// dropped, and merges with a touching piece of its own level: the lower one absorbs the other and grows,
// the absorbed one glides into it and vanishes, adding 2^level to the score. A piece that stays more than
// 5 s in the danger zone (a trigger tagged "Finish") ends the game. Its look and size come from its
// animator controller (integer "Level"); the code never sets a size.
//
// Pieces come from the manager's pool and go back by deactivation; OnDisable puts the per-piece state back
// to a fresh piece's.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine {
class Animator;
class AudioSource;
class CircleCollider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

namespace merge {

class PlumGameManager;

class Circle final : public engine::Component {
public:
    /// The target of Hide that means "vanish where you stand" rather than "glide there".
    static constexpr glm::vec3 VANISH_IN_PLACE{0.0f, 100.0f, 0.0f};
    /// The inside of the box a held piece's centre keeps within (its radius off each wall).
    static constexpr float BOX_HALF_WIDTH = 2.9f;
    /// Height at which a waiting or held piece hovers.
    static constexpr float HOVER_Y = 4.25f;
    /// The highest level; a piece of it cannot merge and vanishes shortly after it forms.
    static constexpr int TOP_LEVEL = 9;

    /// The manager that made the piece; set when the piece is made.
    engine::Ref<PlumGameManager> gameManager;
    /// The burst effect paired with this piece; set when the piece is made.
    engine::Ref<engine::ParticleSystem> effect;
    /// The piece's own body, collider, animator and sprite, taken when it wakes.
    engine::Ref<engine::Rigidbody2D> rigid;
    engine::Ref<engine::CircleCollider2D> circle;
    engine::Ref<engine::Animator> anim;
    /// Tinted red while the piece has been in the danger zone more than 2 s.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Horizontal limits of the centre while held (the box's inside less the radius).
    float leftBorder = 0.0f;
    float rightBorder = 0.0f;
    /// The piece follows the pointer.
    bool isDrag = false;
    /// 0 to 9.
    int level = 0;
    /// Taking part in a merge or vanishing: it cannot merge again.
    bool isMerge = false;
    /// Seconds spent so far inside the danger zone.
    float deadTime = 0.0f;
    /// The guide line under a held piece: the first child.
    engine::Ref<engine::GameObject> dropLine;
    /// The merge sound of this piece.
    engine::Ref<engine::AudioSource> audio;
    /// The "Max" banner while a top-level piece is shown.
    engine::Ref<engine::GameObject> obj;

    /// Holds the piece: it follows the pointer every frame.
    void Drag();
    /// Lets it fall: physics on, guide line hidden.
    void Drop();
    /// Starts the vanishing sequence towards targetPos (VANISH_IN_PLACE: shrink where it stands). A piece
    /// already vanishing ignores it, so no piece scores twice.
    void Hide(glm::vec3 targetPos);
    /// Starts the grow sequence to the next level.
    void LevelUp();
    /// Plays the paired burst at the piece, at its size.
    void EffectPlay();

    /// True from Hide until the piece is back in the pool.
    bool IsVanishing() const { return vanishing_; }
    /// The animator controller of a look set number (1 to 7), or empty for any other number.
    static const char* ControllerFor(int modNum);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void FollowPointer();
    void TryMerge(Circle& other);
    /// Wakes the piece once it stops being busy, so it looks at the pieces it touches again.
    void WakeForMerge();
    engine::Coroutine GrowRoutine();
    engine::Coroutine HideRoutine(glm::vec3 targetPos, bool inPlace);
    void ShowMaxBanner();

    bool vanishing_ = false;
    bool wasBusy_ = false; // isMerge as the last Update saw it
};

} // namespace merge
