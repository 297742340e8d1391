/*
 * Checks opening the audio device once, and running without one. Audio is static and remembers its
 * first attempt, successful or not, until Shutdown, so the silent fixture shuts it down before its
 * test and reopens the dummy device afterwards.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

using audio_test::TestTone;
using engine::Audio;

TEST(Audio, InitOpensTheDeviceOnceHoweverOftenItIsCalled) {
    ASSERT_TRUE(Audio::Init(true));
    // Taken after the first opening; an unchanged number shows that the later calls kept the same
    // device.
    const int generation = Audio::deviceGeneration();
    EXPECT_TRUE(Audio::Init(true));
    EXPECT_TRUE(Audio::Init(false)) << "a later call never reopens with another driver";
    EXPECT_EQ(Audio::deviceGeneration(), generation);
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    EXPECT_GT(Audio::frequency(), 0);
    EXPECT_EQ(Audio::channelCount(), 2);
}

// A machine without a sound device: the game must go on, silent, after one warning.
class SilentAudioTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::SoundRecipeRegistry::Register(audio_test::TestRecipes());
        // Drops a device opened earlier, so the test's own attempt with a bad driver is really
        // made.
        Audio::Shutdown();
    }
    void TearDown() override {
        TestWorld::TearDown();
        // The failed attempt has to be forgotten first, or the Init below would just report
        // failure again.
        Audio::Shutdown();
        Audio::Init(true); // the other audio tests expect the dummy device
    }
};

TEST_F(SilentAudioTest, MissingDeviceIsOneWarningAndTheGameRunsSilent) {
    EXPECT_FALSE(Audio::InitWithDriver("no_such_driver"));
    // Repeated calls return the remembered failure without trying again, which is why three calls
    // leave one log line. Initialized therefore means "attempted", and open means there is a
    // device.
    EXPECT_FALSE(Audio::Init(true));
    EXPECT_FALSE(Audio::Init(false));
    EXPECT_TRUE(Audio::IsInitialized());
    EXPECT_FALSE(Audio::IsOpen());
    // Fatal on a mismatch, because the next lines index the first entry.
    ASSERT_EQ(logs().size(), 1u);
    EXPECT_EQ(logs()[0].level, engine::ELogLevel::Warning);
    EXPECT_NE(logs()[0].text.find("no sound device"), std::string::npos);
    EXPECT_EQ(logs()[0].text.find('\n'), std::string::npos);

    engine::AudioSource* source = nullptr;
    engine::SoundGroupManager* manager = nullptr;
    LoadScene([&](engine::Scene&) {
        auto* object = engine::GameObject::Create("Speaker");
        source = object->AddComponent<engine::AudioSource>();
        // The clip is set after the component was added and still plays on awake, so awakening
        // comes after this function has returned.
        source->clip = TestTone(0.5f);
        manager = object->AddComponent<engine::SoundGroupManager>();
    });
    EXPECT_TRUE(source->isPlaying()) << "play on awake";
    EXPECT_FALSE(source->IsHeard());
    EXPECT_TRUE(manager->Play("test_jingle"));
    StepSeconds(0.3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, dt);
    // 0.55 s in total, past the 0.5 s clip. With no device to report the end, the source's own
    // clock decides it.
    StepSeconds(0.25);
    EXPECT_FALSE(source->isPlaying()) << "the clock ends the clip as if it had been heard";
    StepSeconds(2.0);
    EXPECT_FALSE(manager->IsPlaying("test_jingle"));
    EXPECT_EQ(logs().size(), 1u) << "silence adds no more lines";
}

} // namespace
