#pragma once
// PhysicsLevelSounds: the physics puzzles' sounds: grabbing an item, a level won, the flush. Register makes
// them known by name to the clip library (a file of the same name under assets/sounds/ still wins); Prepare
// has them made off the frame when the game's scene loads. Names: LevelClear, DragStart, toilet_flush
#include "engine/audio/SoundRecipe.h"

#include <vector>

namespace physicslevels {

class PhysicsLevelSounds {
public:
    /// Every sound of the game, in a fixed order.
    static const std::vector<engine::SoundRecipe>& All();
    /// Registers every sound with the engine's recipe registry (the app's install, the game's test fixture).
    static void Register();
    /// Starts making every sound on the clip library's workers; a scene load then waits for them.
    static void Prepare();
};

} // namespace physicslevels
