/*
 * Hands the names the animation showcase plays and the recipes of DemoSounds to shared checks: the
 * names must be registered with the expected loop flag, and the recipes must make clips of their
 * own.
 */
#include "demo/DemoSounds.h"
#include "demo/AnimDemoScene.h"

#include "support/SoundListChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::SoundListChecks;

// The names the animation showcase's buttons play; none repeats.
TEST(DemoSounds, EveryNameTheGamePlaysIsRegisteredWithItsLoop) {
    std::vector<testing_support::PlayedSound> played;
    for (const auto& name : demo::AnimDemoScene::SOUNDS) {
        played.push_back({std::string(name), false});
    }
    SoundListChecks::ExpectPlayedNamesRegistered<demo::DemoSounds>(played);
}

TEST(DemoSounds, EachRecipeMakesAnAudibleClipOfItsOwnNameAndSound) {
    SoundListChecks::ExpectEachRecipeMakesItsOwnClip(demo::DemoSounds::All());
}

} // namespace
