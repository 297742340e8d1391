#pragma once
// PhysicsDemoScene: the 2D physics showcase ("DemoPhysics"): circles and boxes fall into an open box
// under an orthographic camera; a tap outside the UI drops another body at the finger (BodySpawner), and
// a label counts the bodies. The box's inside spans x in [-3.5, 3.5] above the floor at y = -6.5.
namespace engine {
class Scene;
}

namespace demo {

class PhysicsDemoScene {
public:
    /// The scene's name in the build list.
    static constexpr const char* NAME = "DemoPhysics";
    /// Bodies dropped when the scene starts.
    static constexpr int START_BODIES = 14;
    /// The inside of the box, in world units: its left and right walls' inner faces, the floor's top
    /// and the walls' tops.
    static constexpr float INNER_LEFT = -3.5f;
    static constexpr float INNER_RIGHT = 3.5f; ///< see INNER_LEFT
    static constexpr float FLOOR_TOP = -6.5f;  ///< see INNER_LEFT
    static constexpr float WALL_TOP = 1.5f;    ///< see INNER_LEFT
    /// The scene builder registered in the build list.
    static void Build(engine::Scene& scene);
};

} // namespace demo
