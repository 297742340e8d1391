#include "hub/HubSounds.h"

#include "support/SoundListChecks.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SoundListChecks;

// The names the hub plays, with whether each repeats seamlessly.
TEST(HubSounds, EveryNameTheGamePlaysIsRegisteredWithItsLoop) {
    SoundListChecks::ExpectPlayedNamesRegistered<hub::HubSounds>({
        {"music_hub", true},
    });
}

TEST(HubSounds, EachRecipeMakesAnAudibleClipOfItsOwnNameAndSound) {
    SoundListChecks::ExpectEachRecipeMakesItsOwnClip(hub::HubSounds::All());
}

} // namespace
