#include "physicslevels/PhysicsLevelSounds.h"

#include "support/SoundListChecks.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SoundListChecks;

// The names the physics puzzles play (by resource path, "sounds/NAME"), with whether each repeats
// seamlessly.
TEST(PhysicsLevelSounds, EveryNameTheGamePlaysIsRegisteredWithItsLoop) {
    SoundListChecks::ExpectPlayedNamesRegistered<physicslevels::PhysicsLevelSounds>({
        {"LevelClear", false},
        {"DragStart", false},
        {"toilet_flush", false},
    });
}

TEST(PhysicsLevelSounds, EachRecipeMakesAnAudibleClipOfItsOwnNameAndSound) {
    SoundListChecks::ExpectEachRecipeMakesItsOwnClip(physicslevels::PhysicsLevelSounds::All());
}

} // namespace
