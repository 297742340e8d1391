#pragma once
// MergeSounds: the merge game's sounds: touch, merge, remove, buttons, win and game over. Register makes them
// known by name to the clip library (a file of the same name under assets/sounds/ still wins); Prepare has
// them made off the frame when the game's scene loads. Names: merge_pop, merge_touch, merge_end, merge_win,
// merge_button, merge_remove
#include "engine/audio/SoundList.h"

#include <vector>

namespace merge {

class MergeSounds : public engine::SoundList<MergeSounds> {
public:
    /// The table All() reads once: every sound, in a fixed order.
    static std::vector<engine::SoundRecipe> Recipes();
};

} // namespace merge
