/*
 * Checks how a sound's position relative to the listener becomes gain and pan, first through the
 * pure calculation and then as output from the mixer. The fixture puts the listener at x = 10,
 * away from the origin, so a distance measured from the world's origin would give wrong results.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

using audio_test::AUDIBLE;
using audio_test::MixerProbe;
using engine::AudioListener;

class AudioListenerTest : public audio_test::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        LoadScene([this](engine::Scene&) {
            ears = engine::GameObject::Create("Camera");
            ears->transform().SetPosition({10, 0, 0});
            ears->AddComponent<AudioListener>();
        });
    }
    engine::GameObject* ears = nullptr;
};

TEST_F(AudioListenerTest, PositionSetsGainAndPan) {
    struct Case {
        const char* what;
        glm::vec3 offset;
        float gain;
        float pan; // sign is what matters: right of the listener is positive
    };
    const Case cases[] = {
        {"at the ears", {0, 0, 0}, 1.0f, 0.0f},
        {"inside min distance, right", {0.5f, 0, 0}, 1.0f, 0.8f},
        {"half way to max distance, left", {-5.5f, 0, 0}, 0.5f, -0.8f},
        {"straight ahead", {0, 0, 5.5f}, 0.5f, 0.0f},
        {"beyond max distance", {0, 20, 0}, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With distances 1 and 10, an offset of 5.5 gives (10 - 5.5) / (10 - 1) = 0.5. Pan follows
        // direction rather than distance: 0.5 and 5.5 to the side both give a size of 0.8.
        const auto mix = AudioListener::MixAt(glm::vec3(10, 0, 0) + c.offset, 1.0f, 10.0f);
        EXPECT_NEAR(mix.gain, c.gain, 1e-4f);
        EXPECT_NEAR(mix.pan, c.pan, 1e-4f);
    }
}

TEST_F(AudioListenerTest, WithoutAListenerPositionedSoundsPlayUnchanged) {
    // Deactivating the object is enough to leave no current listener. The sound 500 away, far past
    // the maximum distance, then keeps full gain.
    ears->SetActive(false);
    EXPECT_EQ(AudioListener::Current(), nullptr);
    const auto mix = AudioListener::MixAt({500, 0, 0}, 1.0f, 10.0f);
    EXPECT_FLOAT_EQ(mix.gain, 1.0f);
    EXPECT_FLOAT_EQ(mix.pan, 0.0f);
}

TEST_F(AudioListenerTest, AFarSpatialSourceIsSilentInTheMixer) {
    auto* speaker = engine::GameObject::Create("Speaker");
    speaker->transform().SetPosition({10, 0, 1});
    auto* source = speaker->AddComponent<engine::AudioSource>();
    source->clip = audio_test::TestTone(1.0f);
    // Looping rules out the clip's end as the cause of the later silence.
    source->loop = true;
    source->spatialBlend = 1.0f;
    source->maxDistance = 10.0f;
    source->Play();
    MixerProbe probe;
    Step();
    EXPECT_GT(MixerProbe::PeakOverNextBuffers(), AUDIBLE);
    speaker->transform().SetPosition({100, 0, 0});
    // The mixer hears of the new position through a frame. The speaker is now 90 from the
    // listener, beyond its maximum of 10, yet still counts as playing.
    Step();
    EXPECT_EQ(MixerProbe::PeakOverNextBuffers(), 0);
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
