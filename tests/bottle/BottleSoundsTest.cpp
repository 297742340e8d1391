/*
 * Checks the bottle game's sound list from two sides: the names and loop flags the game relies on
 * must be registered, and each registered recipe must build its own audible clip.
 */
#include "bottle/BottleSounds.h"

#include "support/SoundListChecks.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SoundListChecks;

// The names the bottle game plays, with whether each repeats seamlessly.
TEST(BottleSounds, EveryNameTheGamePlaysIsRegisteredWithItsLoop) {
    // Written out by hand, so renaming a sound or changing its loop in the list fails here until
    // both agree.
    SoundListChecks::ExpectPlayedNamesRegistered<bottle::BottleSounds>({
        {"bottle_jump", false},
        {"level_done", false},
        {"level_lose", false},
        {"vacuum_edited", false},
        {"wood_shelf_02", false},
        {"skateboard_rolling", true},
        {"ventilator", true},
        {"light_on", false},
        {"loudspeaker_01", false},
        {"loudspeaker_02", false},
        {"loudspeaker_03", false},
        {"ground_hit", false},
        {"bump", false},
        {"trigger_chime", false},
        {"gems_reward", false},
        {"ui_click", false},
    });
}

TEST(BottleSounds, EachRecipeMakesAnAudibleClipOfItsOwnNameAndSound) {
    SoundListChecks::ExpectEachRecipeMakesItsOwnClip(bottle::BottleSounds::All());
}

} // namespace
