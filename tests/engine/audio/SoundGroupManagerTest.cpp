/*
 * Drives SoundGroupManager in a small scene and checks it from two sides: its own account of what
 * is playing, and the loudness the mixer really puts out. StepSeconds advances the engine so that
 * sounds can run out, while the probe waits for device buffers in real time. Expected end times
 * are therefore worked out from the stepped seconds. Muting is static state that outlives a scene,
 * so the fixture clears it around each test.
 */
#include "AudioTestSupport.h"

#include "engine/audio/SoundGroupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <set>
#include <vector>

namespace {

using audio_test::AUDIBLE;
using audio_test::MixerProbe;
using audio_test::TestTone;
using engine::GameObject;
using engine::SoundGroup;
using engine::SoundGroupManager;

// Opens the dummy device through AudioWorld first, then clears any mute and builds the room,
// because the manager's sounds need the device and the registered recipes. TearDown unmutes even
// after a failed test, so the next one does not start silent.
class SoundGroupManagerTest : public audio_test::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        SoundGroupManager::UnmuteAll();
        BuildRoom();
    }
    void TearDown() override {
        SoundGroupManager::UnmuteAll();
        AudioWorld::TearDown();
    }

    /// A scene with the manager, a fan object and the groups "beep" (one 0.5 s clip) and "pick" (three).
    void BuildRoom() {
        // Also called in the middle of a test to replace the scene; manager and fan are then set
        // to the new objects, and the old pointers must not be used again.
        LoadScene([this](engine::Scene&) {
            manager = GameObject::Create("Audio")->AddComponent<SoundGroupManager>();
            fan = GameObject::Create("Fan");
            SoundGroup beep{.name = "beep", .clips = {TestTone(0.5f)}};
            manager->AddGroup(beep);
            SoundGroup pick{
                .name = "pick",
                .clips = {TestTone(0.3f, 300, "a"), TestTone(0.3f, 400, "b"), TestTone(0.3f, 500, "c")}};
            manager->AddGroup(pick);
        });
    }

    /// The clip names drawn by n plays of "pick" (each sound stopped before the next play).
    std::vector<std::string> Draws(int n) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            manager->Play("pick");
            // at(0) is the sound just started, because Stop emptied the group in the round before.
            // It throws if nothing is playing.
            names.push_back(manager->PlayingClips("pick").at(0)->name());
            manager->Stop("pick");
        }
        return names;
    }

    SoundGroupManager* manager = nullptr;
    GameObject* fan = nullptr;
    // Hooks the mixer's output for as long as the fixture lives; the tests read it through the
    // static PeakOverNextBuffers.
    MixerProbe probe;
};

TEST_F(SoundGroupManagerTest, PlaysAGroupByNameUntilItsClipEnds) {
    EXPECT_EQ(SoundGroupManager::Instance(), manager);
    ASSERT_TRUE(manager->Play("beep"));
    EXPECT_TRUE(manager->IsPlaying("beep"));
    EXPECT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
    StepSeconds(0.55);
    EXPECT_FALSE(manager->IsPlaying("beep"));
}

TEST_F(SoundGroupManagerTest, RandomChoiceFollowsTheSeed) {
    engine::Random::InitState(7);
    const auto first = Draws(24);
    engine::Random::InitState(7);
    EXPECT_EQ(Draws(24), first);
    // With the seed fixed, these 24 draws come out the same in each run, so the check does not
    // fail now and then by chance.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u)
        << "every clip of the group is drawn";
    engine::Random::InitState(8);
    EXPECT_NE(Draws(24), first);
}

TEST_F(SoundGroupManagerTest, SingleClipGroupsLeaveTheGameRandomSequenceAlone) {
    engine::Random::InitState(3);
    const int expected = engine::Random::Range(0, 1000);
    engine::Random::InitState(3);
    manager->Play("beep");
    // If playing a one-clip group drew a random number for its clip or pitch, this call would
    // return the second number of the sequence instead of the first.
    EXPECT_EQ(engine::Random::Range(0, 1000), expected);
}

TEST_F(SoundGroupManagerTest, PitchGivenByTheCallerReplacesTheGroupRange) {
    // A sound lasts its clip length divided by its pitch: 0.5 / 0.5 = 1 s for the group's own
    // pitch, 0.5 / 2 = 0.25 s for the caller's. The checks fall at 0.3, 0.95 and 1.05 s.
    SoundGroup slow{.name = "slow", .clips = {TestTone(0.5f)}, .pitchMin = 0.5f, .pitchMax = 0.5f};
    manager->AddGroup(slow);
    manager->Play("slow");
    manager->Play("slow", 1.0f, 2.0f);
    StepSeconds(0.3);
    EXPECT_EQ(manager->PlayingCount("slow"), 1) << "the pitch-2 sound ended after 0.25 s";
    StepSeconds(0.65);
    EXPECT_TRUE(manager->IsPlaying("slow")) << "the group's pitch 0.5 makes 0.5 s last 1 s";
    StepSeconds(0.1);
    EXPECT_FALSE(manager->IsPlaying("slow"));
}

TEST_F(SoundGroupManagerTest, DelayedSoundIsSilentUntilItsDelayRunsOut) {
    // The empty third argument gives no pitch, so the group's own applies. The sound counts as
    // playing during its delay and ends at 0.3 + 0.5 = 0.8 s: still there at 0.75 s, gone by 0.85
    // s.
    manager->Play("beep", 1.0f, {}, 0.3f);
    EXPECT_TRUE(manager->IsPlaying("beep"));
    EXPECT_EQ(MixerProbe::PeakOverNextBuffers(), 0);
    StepSeconds(0.3);
    EXPECT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
    StepSeconds(0.45);
    EXPECT_TRUE(manager->IsPlaying("beep"));
    StepSeconds(0.1);
    EXPECT_FALSE(manager->IsPlaying("beep"));
}

TEST_F(SoundGroupManagerTest, StopByNameEndsOnlyThatGroup) {
    manager->Play("beep");
    manager->PlayAtObject("beep", *fan);
    manager->Play("pick");
    manager->Stop("beep");
    EXPECT_FALSE(manager->IsPlaying("beep"));
    EXPECT_TRUE(manager->IsPlaying("pick"));
}

TEST_F(SoundGroupManagerTest, StopAllAtAnObjectEndsOnlyTheSoundsFollowingIt) {
    auto* lamp = GameObject::Create("Lamp");
    manager->PlayAtObject("beep", *fan);
    manager->PlayAtObject("pick", *fan);
    manager->PlayAtObject("beep", *lamp);
    manager->PlayAt("beep", {1, 2, 3});
    manager->StopAllAt(*fan);
    // Three beeps were started; the ones at the lamp and at the fixed point remain.
    EXPECT_EQ(manager->PlayingCount("beep"), 2);
    EXPECT_FALSE(manager->IsPlaying("pick"));
}

TEST_F(SoundGroupManagerTest, SoundAtAnObjectEndsWhenTheObjectGoes) {
    auto* lamp = GameObject::Create("Lamp");
    manager->PlayAtObject("beep", *fan);
    manager->PlayAtObject("beep", *lamp);
    // The two ways an object can go: the fan is only deactivated, the lamp is destroyed. One step
    // must end both sounds.
    fan->SetActive(false);
    engine::Destroy(lamp);
    Step();
    EXPECT_FALSE(manager->IsPlaying("beep"));
    EXPECT_FALSE(manager->PlayAtObject("beep", *fan)) << "nothing plays at an inactive object";
}

TEST_F(SoundGroupManagerTest, MuteSilencesEverySoundKeepsThemRunningAndOutlivesTheScene) {
    manager->Play("test_hum");
    ASSERT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
    SoundGroupManager::MuteAll();
    manager->Play("beep");
    EXPECT_EQ(MixerProbe::PeakOverNextBuffers(), 0);
    StepSeconds(0.2);
    EXPECT_TRUE(manager->IsPlaying("test_hum"));
    EXPECT_TRUE(manager->IsPlaying("beep"));

    // Replaces the scene while muted. The static mute flag has to reach the new manager, whose
    // beep starts silent and is heard at once after UnmuteAll because barely any of its 0.5 s has
    // been stepped.
    BuildRoom();
    EXPECT_TRUE(SoundGroupManager::IsMuted());
    manager->Play("beep");
    Step();
    EXPECT_EQ(MixerProbe::PeakOverNextBuffers(), 0) << "a new scene's manager starts muted";

    SoundGroupManager::UnmuteAll();
    EXPECT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
}

TEST_F(SoundGroupManagerTest, NamesWithoutAGroupComeFromTheClipLibrary) {
    EXPECT_TRUE(manager->Play("test_blip"));
    EXPECT_TRUE(manager->PlayAtObject("test_hum", *fan));
    // Well past both clip lengths, 0.3 s and 2 s, so only looping can keep the hum alive.
    StepSeconds(5.0);
    EXPECT_FALSE(manager->IsPlaying("test_blip"));
    EXPECT_TRUE(manager->IsPlaying("test_hum")) << "a sound whose recipe loops plays until stopped";
}

TEST_F(SoundGroupManagerTest, UnknownNameWarnsOnceAndPlaysNothing) {
    EXPECT_FALSE(manager->Play("no_such_sound"));
    EXPECT_FALSE(manager->PlayAtObject("no_such_sound", *fan));
    // Two failed plays through different calls share a single warning for the name.
    EXPECT_EQ(CountLogsContaining("no sound group 'no_such_sound'"), 1);
}

TEST_F(SoundGroupManagerTest, BackgroundHoldsTheManagersSounds) {
    manager->Play("beep");
    StepSeconds(0.2);
    engine::Application::SetPaused(true);
    // Twice the clip's length passes while paused and must not count. Only 0.2 s has been used, so
    // after resuming, 0.35 s more brings it to 0.55 s and past its end.
    StepSeconds(1.0);
    EXPECT_TRUE(manager->IsPlaying("beep"));
    EXPECT_EQ(MixerProbe::PeakOverNextBuffers(), 0);
    engine::Application::SetPaused(false);
    EXPECT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
    StepSeconds(0.35);
    EXPECT_FALSE(manager->IsPlaying("beep"));
}

TEST_F(SoundGroupManagerTest, InstanceEndsWithItsObject) {
    engine::Destroy(&manager->gameObject());
    Step();
    EXPECT_EQ(SoundGroupManager::Instance(), nullptr);
}

} // namespace
