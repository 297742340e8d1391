#pragma once
// PhysicsLevelsScene: builds the physics levels' scene "PhysicsLevels" (build index 4): the camera, the
// manager with its three sound sources, the drag tool with its hand, and the overlay: the title between the
// way home and the restart button, the skip-by-video button below, and the win banner.
namespace engine {
class Scene;
}

namespace physicslevels {

class PhysicsLevelsScene {
public:
    static constexpr const char* NAME = "PhysicsLevels";
    static constexpr int BUILD_INDEX = 4;
    /// The scene builder.
    static void Build(engine::Scene& scene);
    /// Makes the game's sounds ahead of the scene (the scene list calls it while the scene loads).
    static void PrepareSounds();
};

} // namespace physicslevels
