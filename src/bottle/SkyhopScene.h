#pragma once
// SkyhopScene: builds the bottle game's scene "Skyhop": settings, the level builder with its templates, the
// bottle, the side camera rig (standard and VIP cameras), the light, the shadow, the two controllers and
// the progress object from the installer, and the tap backdrop under the screens (which
// bottle/ui adds).
namespace engine {
class Scene;
}

namespace bottle {

class SkyhopScene {
public:
    static constexpr const char* NAME = "Skyhop";

    /// The scene builder registered under NAME.
    static void Build(engine::Scene& scene);
    /// Registers the room components; once at start-up.
    static void RegisterComponents();
};

} // namespace bottle
