/*
 * Checks the block puzzle's sound list from both sides: the names the game plays must be
 * registered with the right loop setting, and each recipe in the list must produce its own audible
 * clip.
 */
#include "blockpuzzle/PuzzSounds.h"
#include "blockpuzzle/ScoreRules.h"

#include "engine/audio/SoundRecipeRegistry.h"

#include "support/SoundListChecks.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SoundListChecks;

// The names the block puzzle plays, with whether each repeats seamlessly.
TEST(PuzzSounds, EveryNameTheGamePlaysIsRegisteredWithItsLoop) {
    SoundListChecks::ExpectPlayedNamesRegistered<blockpuzzle::PuzzSounds>({
        {"block_select", false},
        {"block_place", false},
        {"block_not_placed", false},
        {"line_clear_1", false},
        {"line_clear_2", false},
        {"line_clear_3", false},
        {"line_clear_4", false},
        {"bomb_explode", false},
        {"puzzle_click", false},
        {"puzzle_game_over", false},
        {"coin", false},
        {"music_puzzle", true},
    });
    // Runs past the four line-clear sounds listed above, because clearing five or six lines must
    // also give a registered name.
    for (int lines = 1; lines <= 6; ++lines) {
        EXPECT_NE(engine::SoundRecipeRegistry::Find(blockpuzzle::ScoreRules::LineClearSoundName(lines)),
                  nullptr)
            << lines;
    }
}

// Takes the recipes from the list itself, so a newly added one is covered without a change here.
TEST(PuzzSounds, EachRecipeMakesAnAudibleClipOfItsOwnNameAndSound) {
    SoundListChecks::ExpectEachRecipeMakesItsOwnClip(blockpuzzle::PuzzSounds::All());
}

} // namespace
