#pragma once
// BottleSounds: the bottle game's sounds: kicks, landings, room objects (shelves, lamps, fans, radios) and
// the level jingles. Register makes them known by name to the clip library (a file of the same name under
// assets/sounds/ still wins); Prepare has them made off the frame when the game's scene loads.
// Names: bottle_jump, level_done, level_lose, vacuum_edited, wood_shelf_02, skateboard_rolling, ventilator,
// light_on, loudspeaker_01, loudspeaker_02, loudspeaker_03, ground_hit, bump, trigger_chime, gems_reward,
// ui_click
#include "engine/audio/SoundList.h"

#include <vector>

namespace bottle {

class BottleSounds : public engine::SoundList<BottleSounds> {
public:
    /// The table All() reads once: every sound, in a fixed order.
    static std::vector<engine::SoundRecipe> Recipes();
};

} // namespace bottle
