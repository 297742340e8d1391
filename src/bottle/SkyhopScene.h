#pragma once
// SkyhopScene: builds the bottle game's scene "Skyhop": settings, the level builder with its templates, the
// bottle, the side camera rig (standard and VIP cameras), the light, the shadow, the two controllers and
// the progress object from the installer, and the play screen with the tap backdrop.
namespace engine {
class Scene;
}

namespace bottle {

class WorldControl;

class SkyhopScene {
public:
    static constexpr const char* NAME = "Skyhop";

    /// The scene builder registered under NAME.
    static void Build(engine::Scene& scene);
    /// Registers the room components; once at start-up.
    static void RegisterComponents();
    /// Creates the scene's level builder, awake, with the game's templates: its hand-made levels, its room
    /// catalogue, the empty and finish rooms, the finish, title and checkpoint (the level simulation reads
    /// them from here, so that it plays the content the game ships).
    static WorldControl& BuildWorld();
};

} // namespace bottle
