#pragma once
// SkyhopScreens: the scene "Skyhop" with its screens: the bottle game's world and controllers
// (SkyhopScene), then the screen manager with the canvases its screens, its HUD and its waiting overlay
// are created in, and the mute controller.
namespace engine {
class Scene;
}

namespace bottle {

class UIManager;

class SkyhopScreens {
public:
    /// The scene builder registered under SkyhopScene::NAME.
    static void BuildScene(engine::Scene& scene);
    /// Adds the screen manager to a scene whose game manager and play controller exist already.
    static UIManager& Build();
};

} // namespace bottle
