#pragma once
// Shared by the audio tests: a fixture that opens the dummy device, a probe on the mixer's real output,
// and short test clips.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Application.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

namespace audio_test {

/// Watches what the mixer really hands to the device (with the dummy driver the mixer thread runs in
/// real time, so a few device buffers take some tens of milliseconds).
class MixerProbe {
public:
    MixerProbe() { Mix_SetPostMix(&MixerProbe::Callback, nullptr); }
    ~MixerProbe() { Mix_SetPostMix(nullptr, nullptr); }
    MixerProbe(const MixerProbe&) = delete;
    MixerProbe& operator=(const MixerProbe&) = delete;

    /// The loudest sample (0 to 32767) mixed over `buffers` device buffers, after letting the buffers that
    /// may have begun before the caller's change (and a stop's short fade) go by.
    static int PeakOverNextBuffers(int buffers = 2) {
        constexpr int SETTLE_BUFFERS = 3;
        const Uint32 deadline = SDL_GetTicks() + 3000;
        const int start = calls_.load();
        while (calls_.load() < start + SETTLE_BUFFERS && SDL_GetTicks() < deadline) {
            SDL_Delay(1);
        }
        peak_ = 0;
        const int from = calls_.load();
        while (calls_.load() < from + buffers && SDL_GetTicks() < deadline) {
            SDL_Delay(1);
        }
        return peak_.load();
    }

private:
    static void Callback(void*, Uint8* stream, int length) {
        // The device format is signed 16-bit (asked for by Audio::Init and accepted by the dummy driver).
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        int loudest = peak_.load();
        for (int i = 0; i < length / 2; ++i) {
            loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
        }
        peak_ = loudest;
        ++calls_;
    }
    static inline std::atomic<int> peak_{0};
    static inline std::atomic<int> calls_{0};
};

/// A steady sine of the given length: loud enough for the probe, with the synth's click-free edges.
inline std::shared_ptr<engine::AudioClip> TestTone(float seconds, float hz = 440.0f,
                                                   const std::string& name = "tone") {
    engine::ClipSynth synth(seconds);
    synth.Tone({.dur = seconds, .from = hz, .amp = 0.5f, .env = {.attack = 0.01f, .release = 0.01f}});
    return synth.Build(name, 0.5f);
}

/// The test world with the dummy audio device open.
class AudioWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(engine::Audio::Init(true)) << "the dummy driver should always open";
        ASSERT_EQ(engine::Audio::sampleFormat(), AUDIO_S16SYS);
    }
    void TearDown() override {
        engine::Application::SetPaused(false);
        TestWorld::TearDown();
    }
};

/// Loudness the probe reads as "sound is heard".
constexpr int AUDIBLE = 1000;

} // namespace audio_test
