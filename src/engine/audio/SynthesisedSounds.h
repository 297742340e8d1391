#pragma once
// SynthesisedSounds: the built-in sound of every clip name the games use, made at start-up by ClipSynth.
// A file of the same name under assets/sounds/ replaces it (AudioClipLibrary looks there first).
//
// Names by game (the table in SynthesisedSounds.cpp says what each sounds like):
//   bottle game   bottle_jump, level_done, level_lose, vacuum_edited, wood_shelf_02, skateboard_rolling
//   (loop),
//                 ventilator (loop), light_on, loudspeaker_01..03, ground_hit, bump, trigger_chime,
//                 gems_reward, ui_click
//   block puzzle  block_select, block_place, block_not_placed, line_clear_1..4, bomb_explode, puzzle_click,
//                 puzzle_game_over, coin, music_puzzle (loop)
//   merge game    merge_pop, merge_touch, merge_end, merge_win, merge_button, merge_remove
//   physics pack  LevelClear, DragStart, toilet_flush
//   hub           music_hub (loop)
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// One built-in sound: its clip name, what it is, whether it is made to repeat seamlessly, and how to make
/// it.
struct SoundRecipe {
    std::string_view name;
    std::string_view description;
    bool loop;
    std::shared_ptr<AudioClip> (*make)();
};

class SynthesisedSounds {
public:
    /// Every built-in sound, in a fixed order.
    static const std::vector<SoundRecipe>& All();
    /// Makes the named clip, or returns nullptr for a name without a recipe.
    static std::shared_ptr<AudioClip> Make(std::string_view name);
    /// The recipe of that name, or nullptr.
    static const SoundRecipe* Find(std::string_view name);
};

} // namespace engine
