#pragma once
// BodySpawner: the physics showcase's bodies. It drops a circle or a box (alternating) wherever the
// player taps outside the UI, keeps the count in a label, and retires the oldest body once there are
// MAX_BODIES so the box never overflows. Each spawn logs "[DemoPhysics] body N". When it wakes it drops
// startBodies bodies, alternating circles and boxes, one above the other from startHeight.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <deque>

namespace engine {
class Camera;
class GameObject;
class Text;
} // namespace engine

namespace demo {

class BodySpawner : public engine::Component {
public:
    /// Bodies kept at most; spawning beyond it retires the oldest.
    static constexpr int MAX_BODIES = 40;

    /// The camera taps are converted with; the main camera when empty.
    engine::Ref<engine::Camera> camera;
    /// Shows the body count; may be empty.
    engine::Ref<engine::Text> counter;
    /// Inside of the box (world units): spawn points are pulled in so every body lands inside it.
    float innerLeft = -3.4f;
    float innerRight = 3.4f; ///< see innerLeft
    /// The lowest spawn height (above the floor).
    float minHeight = -6.0f;
    /// Bodies dropped when the spawner wakes; 0 for none.
    int startBodies = 0;
    /// The range (min, max) the start bodies' x positions are drawn from.
    glm::vec2 startRangeX{-2.9f, 2.9f};
    /// Height of the first start body, and the step up to each next one.
    float startHeight = 2.5f;
    float startSpacing = 0.8f; ///< see startHeight
    /// The range (min, max) the start bodies' sizes are drawn from.
    glm::vec2 startSize{0.55f, 0.95f};

    /// Drops the start bodies (its fields are set by then).
    void Awake() override;
    /// Spawns at a tap.
    void Update() override;
    /// Adds a body with its centre at the world point (pulled inside the box); returns it.
    engine::GameObject* Spawn(glm::vec2 world, bool circle, float size);
    /// Bodies alive now.
    int count() const { return static_cast<int>(bodies_.size()); }
    /// Bodies spawned since the scene started (retired ones included).
    int spawned() const { return spawned_; }

private:
    void ShowCount();
    std::deque<engine::Ref<engine::GameObject>> bodies_;
    int spawned_ = 0;
};

} // namespace demo
