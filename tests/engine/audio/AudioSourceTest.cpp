/*
 * Drives an AudioSource through play, pause, loop, pitch, mute and background, and compares two
 * things: what the source says about itself and what the mixer really puts out. StepSeconds moves
 * the source's clock, while MixerProbe reads the peak of the next buffers. The fixture builds a
 * room with a speaker inside it, so that tests can act on the source, its object or the parent.
 * Most timings follow from the 0.5 s clip, checked shortly before and after the expected end.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

using audio_test::AUDIBLE;
using audio_test::MixerProbe;
using audio_test::TestTone;
using engine::AudioSource;
using engine::GameObject;

class AudioSourceTest : public audio_test::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        BuildSpeaker();
    }

public:
    /// Loads a scene with a room holding a speaker whose source has a 0.5 s clip.
    void BuildSpeaker() {
        LoadScene([this](engine::Scene&) {
            parent = GameObject::Create("Room");
            object = GameObject::Create("Speaker", &parent->transform());
            source = object->AddComponent<AudioSource>();
            // Leaves the start to each test; otherwise the source would already be playing once
            // the scene is loaded.
            source->playOnAwake = false;
            source->clip = TestTone(0.5f);
        });
    }

    // Public, like BuildSpeaker, because the lambdas of the disabling test reach these through an
    // AudioSourceTest reference, and a derived test class may not use protected members that way.
    GameObject* parent = nullptr;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
    MixerProbe probe;
};

TEST_F(AudioSourceTest, PlaysThroughTheMixerForTheClipLengthThenEnds) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->IsHeard());
    EXPECT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);

    StepSeconds(0.3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, dt);

    // 0.55 s in total, just past the clip's end. The clock goes back to 0 instead of staying at
    // 0.5.
    StepSeconds(0.25);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_FALSE(source->IsHeard());
    EXPECT_EQ(MixerProbe::PeakOverNextBuffers(), 0);
}

// A source whose sounds have ended is left out of the frame's mixing until it plays again: each way of
// playing brings it back, and its clock runs again.
TEST_F(AudioSourceTest, ASourceThatFellSilentPlaysAgainEveryWay) {
    const std::vector<std::pair<const char*, std::function<void(AudioSource&)>>> ways = {
        {"Play", [](AudioSource& s) { s.Play(); }},
        {"PlayDelayed", [](AudioSource& s) { s.PlayDelayed(0.1f); }},
        {"PlayOneShot", [](AudioSource& s) { s.PlayOneShot(TestTone(0.5f)); }},
    };
    for (const auto& [name, play] : ways) {
        SCOPED_TRACE(name);
        source->Play();
        // 0.3 s longer than the clip, so the source has been silent for some frames before it is
        // asked to play again.
        StepSeconds(0.8);
        ASSERT_FALSE(source->isPlaying());
        play(*source);
        // Past the 0.1 s delay of PlayDelayed and before the end of each sound, so one check fits
        // all three ways. The delayed one ends last, at 0.6 s, which the next 0.5 s also covers.
        StepSeconds(0.3);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_TRUE(source->IsHeard());
        StepSeconds(0.5);
        EXPECT_FALSE(source->isPlaying()) << "and it ends on time";
    }
    source->Play();
    StepSeconds(0.2);
    EXPECT_NEAR(source->time(), 0.2f, dt);
}

TEST_F(AudioSourceTest, LoopingClipWrapsItsTimeAndNeverEnds) {
    source->loop = true;
    source->Play();
    StepSeconds(1.2);
    EXPECT_TRUE(source->isPlaying());
    // 1.2 s is two full rounds of 0.5 s and 0.2 s into the third.
    EXPECT_NEAR(source->time(), 0.2f, dt);
    EXPECT_TRUE(source->IsHeard());
}

TEST_F(AudioSourceTest, PauseFreezesTheClockAndTheOutputUntilUnPause) {
    source->Play();
    StepSeconds(0.2);
    source->Pause();
    const float pausedAt = source->time();
    EXPECT_FALSE(source->isPlaying());
    // Twice the clip's length, so a clock that ran on during the pause would have ended the sound.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(source->time(), pausedAt);
    EXPECT_EQ(MixerProbe::PeakOverNextBuffers(), 0);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Read without a frame in between: UnPause has to reach the mixer at once.
    EXPECT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
    // Stops two frames before the clip's end, and the three frames after that go past it. The
    // margins keep the test clear of rounding in the frame count.
    StepSeconds(0.5 - pausedAt - 2 * dt);
    EXPECT_TRUE(source->isPlaying()) << "paused time must not count towards the clip";
    StepSeconds(3 * dt);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsFromTheBeginning) {
    source->Play();
    StepSeconds(0.3);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // 0.7 s after the first Play but 0.4 s after the second, so the sound is still on only if the
    // restart took effect.
    StepSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheMainSoundAndEndsOnItsOwn) {
    const auto clip = source->clip;
    source->PlayOneShot(TestTone(0.2f, 660.0f), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, clip) << "a one-shot leaves the clip field alone";
    StepSeconds(0.25);
    EXPECT_FALSE(source->isPlaying());

    // The loop and the 2 s one-shot would both outlast the next 0.1 s, so the silence afterwards
    // can only come from Stop.
    source->loop = true;
    source->Play();
    source->PlayOneShot(TestTone(2.0f, 660.0f));
    StepSeconds(0.1);
    source->Stop();
    EXPECT_FALSE(source->isPlaying()) << "Stop ends the one-shots too";
    EXPECT_FALSE(source->IsHeard());
}

TEST_F(AudioSourceTest, PitchChangesSpeedAndFrequency) {
    source->pitch = 2.0f;
    source->Play();
    StepSeconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.07);
    EXPECT_FALSE(source->isPlaying()) << "a 0.5 s clip at pitch 2 lasts 0.25 s";

    // The mixer's data for pitch 2 is about half as long as for pitch 1. Played at the same rate,
    // fewer samples give both the shorter time and the higher tone.
    const auto normal = source->clip->MixerDataAt(1.0f);
    const auto fast = source->clip->MixerDataAt(2.0f);
    ASSERT_TRUE(normal && fast);
    EXPECT_NEAR(static_cast<double>(fast->bytes.size()) / static_cast<double>(normal->bytes.size()), 0.5,
                0.01);
}

TEST_F(AudioSourceTest, MuteSilencesTheOutputButKeepsTheClockRunning) {
    // Without the loop, the clip would end during the steps below and its silence could pass for
    // the mute.
    source->loop = true;
    source->Play();
    StepSeconds(0.1);
    source->mute = true;
    // A frame carries the changed field to the mixer; the peak is read after that. The same goes
    // for the unmuting below.
    Step();
    EXPECT_EQ(MixerProbe::PeakOverNextBuffers(), 0);
    EXPECT_TRUE(source->isPlaying());
    const float mutedAt = source->time();
    // The clock was a little past 0.1 s, so 0.2 s more stays below 0.5 and the loop doesn't wrap
    // the compared time.
    StepSeconds(0.2);
    EXPECT_NEAR(source->time(), mutedAt + 0.2f, dt);

    source->mute = false;
    Step();
    EXPECT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
}

TEST_F(AudioSourceTest, VolumeScalesTheOutput) {
    source->loop = true;
    source->Play();
    Step();
    // The ratio of two measured peaks is compared, so the test doesn't depend on the tone's own
    // loudness.
    const int full = MixerProbe::PeakOverNextBuffers();
    source->volume = 0.25f;
    Step();
    const int quarter = MixerProbe::PeakOverNextBuffers();
    EXPECT_NEAR(static_cast<double>(quarter) / full, 0.25, 0.03);
}

TEST_F(AudioSourceTest, SoundStopsWhenItsObjectIsDisabledOrDestroyed) {
    struct Case {
        const char* what;
        std::function<void(AudioSourceTest&)> act;
    };
    const Case cases[] = {
        {"object deactivated", [](AudioSourceTest& t) { t.object->SetActive(false); }},
        {"parent deactivated", [](AudioSourceTest& t) { t.parent->SetActive(false); }},
        {"component disabled", [](AudioSourceTest& t) { t.source->SetEnabled(false); }},
        {"object destroyed", [](AudioSourceTest& t) { engine::Destroy(t.object); }},
        {"parent destroyed", [](AudioSourceTest& t) { engine::Destroy(t.parent); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, because the one before left its objects disabled or
        // destroyed.
        BuildSpeaker();
        source->loop = true;
        source->Play();
        Step();
        // Proves that there was sound, so the silence at the end is due to the action and not to a
        // setup that never played.
        ASSERT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
        // After a destroying case `source` dangles. The Ref turns false instead, which lets the
        // check below skip a source that is gone.
        engine::Ref<AudioSource> ref(source);
        c.act(*this);
        Step();
        if (ref) {
            EXPECT_FALSE(ref->isPlaying());
        }
        EXPECT_EQ(MixerProbe::PeakOverNextBuffers(), 0);
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsEachTimeTheSourceIsEnabled) {
    // The flag is set while the object is inactive, so the activation that follows is the first
    // one to see it.
    object->SetActive(false);
    source->playOnAwake = true;
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.2);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Enabling again starts from the beginning; it doesn't resume at 0.2 s.
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnADisabledSourceWarnsAndDoesNothing) {
    object->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(CountLogsContaining("can't play a disabled audio source"), 1);
}

TEST_F(AudioSourceTest, BackgroundHoldsTheSoundAndItsClockUntilTheAppReturns) {
    // A second source on the same object, so a looping clip and a one-shot are held at the same
    // time, each with its own clock.
    auto* music = object->AddComponent<AudioSource>();
    music->playOnAwake = false;
    music->clip = TestTone(1.0f, 220.0f);
    music->loop = true;
    music->Play();
    source->PlayOneShot(TestTone(0.3f, 660.0f));
    StepSeconds(0.1);

    engine::Application::SetPaused(true);
    const float musicAt = music->time();
    // More than three times the one-shot's length: it would be long over if background time
    // counted.
    StepSeconds(1.0);
    EXPECT_TRUE(music->isPlaying()) << "a held sound still counts as playing";
    EXPECT_TRUE(source->isPlaying()) << "the one-shot waits instead of running out in the background";
    EXPECT_FLOAT_EQ(music->time(), musicAt);
    EXPECT_EQ(MixerProbe::PeakOverNextBuffers(), 0);

    engine::Application::SetPaused(false);
    EXPECT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
    // The one-shot has now had 0.1 + 0.15 = 0.25 s of its 0.3 s. The next 0.1 s takes it to 0.35 s
    // and past its end.
    StepSeconds(0.15);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source->isPlaying()) << "the one-shot ends 0.3 s of foreground time after it began";
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, SoundStartedInTheBackgroundWaitsForTheAppToReturn) {
    engine::Application::SetPaused(true);
    source->Play();
    // Playing and heard part ways here: the source accepts Play while the mixer gives it no output
    // yet.
    EXPECT_FALSE(source->IsHeard());
    // Twice the clip's length, so the sound survives only if its clock waits as well.
    StepSeconds(1.0);
    EXPECT_TRUE(source->isPlaying());
    engine::Application::SetPaused(false);
    // Checked without a frame in between, so returning to the foreground itself has to start the
    // held sound.
    EXPECT_TRUE(source->IsHeard());
    EXPECT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
}

} // namespace
