#pragma once
// SceneList: the build list (scene names, build indices and builders) and the project's layer table.
// This is the one place that knows every scene.
#include "engine/core/SceneManager.h"

#include <vector>

namespace app {

class SceneList {
public:
    /// Layer slots of the project, beside the built-in ones (0 Default, 1 TransparentFX, 2 Ignore Raycast,
    /// 4 Water, 5 UI).
    static constexpr int GROUND_LAYER = 8;
    static constexpr int IGNORE_COLLISION_LAYER = 9;
    static constexpr int PLAYER_LAYER = 10;

    /// The scenes by build index; index 0 is the first scene of the application.
    static std::vector<engine::SceneEntry> BuildList();
    /// Restores the built-in layers and names the project's own.
    static void DefineLayers();
    /// Adds the app's and every game's statics to the engine's reset (engine::ResetRegistry).
    static void RegisterResets();
    /// Registers every game's synthesised sounds with the engine's recipe registry.
    static void RegisterSounds();
    /// Registers the games' resets and sounds, installs the build list and the layer table.
    static void Install();
    /// Starts making the games' sounds on the clip library's workers, so that a game opened from the hub
    /// later finds them made and its load does not wait for them. Called once the first scene is up.
    static void PrepareGameSounds();
};

} // namespace app
