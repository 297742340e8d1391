#pragma once
// PuzzSounds: the block puzzle's sounds: picking up and placing shapes, line clears, the bomb, buttons, game
// over, coins and the music. Register makes them known by name to the clip library (a file of the same name
// under assets/sounds/ still wins); Prepare has them made off the frame when the game's scene loads. Names:
// block_select, block_place, block_not_placed, line_clear_1, line_clear_2, line_clear_3, line_clear_4,
// bomb_explode, puzzle_click, puzzle_game_over, coin, music_puzzle
#include "engine/audio/SoundList.h"

#include <vector>

namespace blockpuzzle {

class PuzzSounds : public engine::SoundList<PuzzSounds> {
public:
    /// The table All() reads once: every sound, in a fixed order.
    static std::vector<engine::SoundRecipe> Recipes();
};

} // namespace blockpuzzle
