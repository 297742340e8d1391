#pragma once
// PhysicsLevelSounds: the physics puzzles' sounds: grabbing an item, a level won, the flush. Register makes
// them known by name to the clip library (a file of the same name under assets/sounds/ still wins); Prepare
// has them made off the frame when the game's scene loads. Names: LevelClear, DragStart, toilet_flush
#include "engine/audio/SoundList.h"

#include <vector>

namespace physicslevels {

class PhysicsLevelSounds : public engine::SoundList<PhysicsLevelSounds> {
public:
    /// The table All() reads once: every sound, in a fixed order.
    static std::vector<engine::SoundRecipe> Recipes();
};

} // namespace physicslevels
