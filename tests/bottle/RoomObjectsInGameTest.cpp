// Room objects in the game's own scene: its sound manager plays what they ask for, the bottle hitting a
// loudspeaker gets one of the game's tunes, and a toast launches the game's bottle.
#include "SkyhopWorld.h"

#include "bottle/RoomLoudspeaker.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundGroupManager.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

namespace bottle_tests {
namespace {

class RoomObjectsInGameTest : public SkyhopWorld {
protected:
    static int TunesPlaying() {
        auto* sounds = engine::SoundGroupManager::Instance();
        int n = 0;
        for (const char* tune : {"loudspeaker_01", "loudspeaker_02", "loudspeaker_03"}) {
            n += sounds->PlayingCount(tune);
        }
        return n;
    }
};

TEST_F(RoomObjectsInGameTest, TheBottleLandingOnALoudspeakerPlaysOneTuneInTenSeconds) {
    LoadSkyhop(0);
    ASSERT_NE(engine::SoundGroupManager::Instance(), nullptr);
    // A loudspeaker away from the level, the bottle dropped onto it twice.
    engine::GameObject* speaker = Block("Loudspeaker", {-30, 0, 0}, {1, 1, 1});
    speaker->AddComponent<bottle::RoomLoudspeaker>()->thisAnimator =
        speaker->AddComponent<engine::Animator>();
    bottle->SpawnAtPosition({-30, 1.0f, 0});
    StepSeconds(1.0);
    EXPECT_EQ(TunesPlaying(), 1);
    EXPECT_FALSE(manager->loudspeakersEnabled);
    StepSeconds(3.0);
    bottle->SpawnAtPosition({-30, 1.0f, 0});
    StepSeconds(1.0);
    EXPECT_EQ(TunesPlaying(), 0) << "the second hit within ten seconds is silent";
}

TEST_F(RoomObjectsInGameTest, TheGamesBottleCarriesTheKickTriggerAndAKickIsHeard) {
    LoadSkyhop(0);
    auto* sounds = engine::SoundGroupManager::Instance();
    ASSERT_NE(sounds, nullptr);
    engine::Transform* kick = bottle->transform().Find("ToasterKick");
    ASSERT_NE(kick, nullptr);
    EXPECT_TRUE(kick->gameObject().GetComponent<engine::BoxCollider>()->isTrigger());
    bottle->Kick();
    Step(1);
    EXPECT_TRUE(sounds->IsPlaying("bottle_jump"));
}

} // namespace
} // namespace bottle_tests
