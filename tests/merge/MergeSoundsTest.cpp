/*
 * Checks the merge game's sounds against names and loop flags written out by hand, then checks the
 * recipes themselves.
 */
#include "merge/MergeSounds.h"

#include "support/SoundListChecks.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SoundListChecks;

// The names the merge game plays, with whether each repeats seamlessly.
TEST(MergeSounds, EveryNameTheGamePlaysIsRegisteredWithItsLoop) {
    // False marks a sound that does not loop; renaming one means changing it here too.
    SoundListChecks::ExpectPlayedNamesRegistered<merge::MergeSounds>({
        {"merge_pop", false},
        {"merge_touch", false},
        {"merge_end", false},
        {"merge_win", false},
        {"merge_button", false},
        {"merge_remove", false},
    });
}

TEST(MergeSounds, EachRecipeMakesAnAudibleClipOfItsOwnNameAndSound) {
    // The list comes from All() itself, so a recipe added there needs no edit here.
    SoundListChecks::ExpectEachRecipeMakesItsOwnClip(merge::MergeSounds::All());
}

} // namespace
