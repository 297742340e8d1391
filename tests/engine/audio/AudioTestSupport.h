#pragma once
// Shared by the audio tests: a fixture that opens the dummy device, a probe on the mixer's real output,
// short test clips and a list of test recipes.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/SoundRecipeRegistry.h"
#include "engine/core/Application.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

/// The tests' own synthesised sounds, registered by name as a game registers its list: a short one-shot,
/// a seamless loop and a longer jingle.
inline const std::vector<engine::SoundRecipe>& TestRecipes() {
    static const std::vector<engine::SoundRecipe> recipes = {
        {"test_blip", "0.3 s falling sine", false,
         [] {
             engine::ClipSynth s(0.3f);
             s.Tone({.dur = 0.3f,
                     .from = 900,
                     .to = 600,
                     .amp = 0.5f,
                     .env = {.attack = 0.01f, .release = 0.05f}});
             return s.Build("test_blip", 0.5f);
         }},
        {"test_hum", "2 s loop of a steady 100 Hz hum", true,
         [] {
             engine::ClipSynth s(2.0f);
             s.Tone({.dur = 2.0f, .from = 100, .amp = 0.5f, .env = {.attack = 0, .release = 0}});
             return s.Build("test_hum", 0.5f);
         }},
        {"test_jingle", "1.5 s of two bells and noise", false,
         [] {
             engine::ClipSynth s(1.5f, 7);
             s.Bell(0.0f, 1.0f, 880, 0.4f);
             s.Bell(0.3f, 1.2f, 1320, 0.3f);
             s.Noise(
                 {.dur = 0.2f, .amp = 0.2f, .cutoffFrom = 3000, .env = {.attack = 0.002f, .release = 0.05f}});
             return s.Build("test_jingle", 0.6f);
         }},
    };
    return recipes;
}

/// The test world with the dummy audio device open and the test recipes registered.
class AudioWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::SoundRecipeRegistry::Register(TestRecipes());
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
