#pragma once
// PhysicsDemo3DScene: the 3D physics showcase ("DemoPhysics3D"). Boxes rain into a furnished room under a
// perspective camera: a table, a bookshelf, a sofa, a stool and a plank leaning on the table, all static
// colliders on a static triangle-mesh floor; the boxes tumble, pile and slide off (BoxRain). A tap on a
// box throws it up (KickOnTap, through the event system's 3D raycaster); the footer counts the boxes and
// the touching pairs.
namespace engine {
class Scene;
}

namespace demo {

class PhysicsDemo3DScene {
public:
    /// The scene's name in the build list.
    static constexpr const char* NAME = "DemoPhysics3D";
    /// The scene builder registered in the build list.
    static void Build(engine::Scene& scene);
};

} // namespace demo
