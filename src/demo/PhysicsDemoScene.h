#pragma once
// PhysicsDemoScene: the 2D physics showcase ("DemoPhysics"): circles and boxes fall into an open box
// under an orthographic camera; a tap outside the UI drops another body at the finger (BodySpawner), and
// a label counts the bodies. The box's inside spans x in [-3.5, 3.5] above the floor at y = -6.5.
// The whole scene is the template assets/demo/DemoPhysics.prefab.json; the constants below describe it.
namespace engine {
class Scene;
}

namespace demo {

class PhysicsDemoScene {
public:
    /// The scene's name in the build list.
    static constexpr const char* NAME = "DemoPhysics";
    /// The scene's template, a resource path (its root's children are the scene's root objects).
    static constexpr const char* TEMPLATE = "demo/DemoPhysics";
    /// Bodies dropped when the scene starts.
    static constexpr int START_BODIES = 14;
    /// The inside of the box, in world units: its left and right walls' inner faces, the floor's top
    /// and the walls' tops.
    static constexpr float INNER_LEFT = -3.5f;
    static constexpr float INNER_RIGHT = 3.5f; ///< see INNER_LEFT
    static constexpr float FLOOR_TOP = -6.5f;  ///< see INNER_LEFT
    static constexpr float WALL_TOP = 1.5f;    ///< see INNER_LEFT
    /// The scene builder registered in the build list: builds the template (the demo's and the engine's
    /// components must be registered), or logs why it cannot.
    static void Build(engine::Scene& scene);
};

} // namespace demo
