#pragma once
// BottleRig: the bottle object of the scene: a dynamic body held in the x–y plane (it moves along x and y
// and turns about z only), its collision box, the model root and the BottleControl wired to them, and a
// soft shadow blob that stays on the surface below it; a child trigger "ToasterKick" meets the toasts.
namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace bottle {

class BottleControl;

class BottleRig {
public:
    /// The box the bottle collides with: about the model's size (1 tall, 0.4 across).
    static constexpr float WIDTH = 0.36f;
    static constexpr float HEIGHT = 1.0f;

    /// Creates the object "Bottle" (tag and layer "Player") under parent, at the origin, still Undefined.
    static BottleControl& Create(engine::Transform* parent = nullptr);

private:
    static void AddToasterKick(engine::GameObject& bottle, BottleControl& control);
};

} // namespace bottle
