#pragma once
// MergeSounds: the merge game's sounds: touch, merge, remove, buttons, win and game over. Register makes them
// known by name to the clip library (a file of the same name under assets/sounds/ still wins); Prepare has
// them made off the frame when the game's scene loads. Names: merge_pop, merge_touch, merge_end, merge_win,
// merge_button, merge_remove
#include "engine/audio/SoundRecipe.h"

#include <vector>

namespace merge {

class MergeSounds {
public:
    /// Every sound of the game, in a fixed order.
    static const std::vector<engine::SoundRecipe>& All();
    /// Registers every sound with the engine's recipe registry (the app's install, the game's test fixture).
    static void Register();
    /// Starts making every sound on the clip library's workers; a scene load then waits for them.
    static void Prepare();
};

} // namespace merge
