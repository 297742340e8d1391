#pragma once
// LevelDraggable: the drag tool. A press on an object tagged "Item" grabs it (the click sound, a line from
// the item to the finger, the hand at the finger); while held, the item is pulled towards the finger by a
// spring-like force of 4 × the distance each frame, with gravity and collisions still acting; a release
// drops it and always takes the line and the hand away. Presses on the buttons are the buttons'.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class LineRenderer;
class Rigidbody2D;
} // namespace engine

namespace physicslevels {

/// The last press's physics hit: kept by reference, so a collider destroyed since reads as none.
struct LevelPointerHit {
    engine::Ref<engine::Collider2D> collider;
    glm::vec2 point{0.0f};
};

class LevelDraggable : public engine::Component {
public:
    /// The pull per world unit of distance between the finger and the item.
    static constexpr float SPRING = 4.0f;
    /// Width of the drag line at both ends.
    static constexpr float LINE_WIDTH = 0.2f;
    /// Depth of the hand and the line: in front of the level.
    static constexpr float FRONT_Z = -5.0f;

    /// The body being dragged, or empty.
    engine::Ref<engine::Rigidbody2D> rb;
    /// The pointer in world space while dragging.
    glm::vec3 mousePosition{0.0f};
    bool isDragging = false;
    /// The line of the current drag, or empty.
    engine::Ref<engine::LineRenderer> DragLine;
    LevelPointerHit hit;
    /// The line's object "Lin", a child of the grabbed item, or empty.
    engine::Ref<engine::GameObject> obj;
    /// The hand pointer; hidden unless dragging.
    engine::Ref<engine::GameObject> Hand;
    /// The hand's animator (trigger "Click").
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void Update() override;

private:
    void Press();
    void Release();
    void Pull();
    /// The pointer on the level's plane (z = 0), through the manager's camera.
    bool PointerInWorld(glm::vec3& world) const;
    void PlaceHand(const glm::vec3& world);
};

} // namespace physicslevels
