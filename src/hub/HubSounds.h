#pragma once
// HubSounds: the hub's music. Register makes them known by name to the clip library (a file of the same name
// under assets/sounds/ still wins); Prepare has them made off the frame when the game's scene loads. Names:
// music_hub
#include "engine/audio/SoundList.h"

#include <vector>

namespace hub {

class HubSounds : public engine::SoundList<HubSounds> {
public:
    /// The table All() reads once: every sound, in a fixed order.
    static std::vector<engine::SoundRecipe> Recipes();
};

} // namespace hub
