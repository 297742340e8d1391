/*
 * Checks the samples that ClipSynth and ChordLoop produce, working on the clips in memory with no
 * audio device opened. Mixes of very different loudness go through Build and then through
 * ExpectWellMade, which tests the scaling and the edges. The noise and chord tests compare whole
 * sample vectors exactly, so they rely on synthesis being repeatable down to the last bit.
 */
#include "AudioTestSupport.h"

#include "engine/audio/ChordLoop.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NoteNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::ClipSynth;

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) {
        peak = std::max(peak, std::abs(v));
    }
    return peak;
}

// What Build promises for any mix: finite samples scaled to the asked peak, silent and click-free edges.
void ExpectWellMade(const engine::AudioClip& clip, float peak) {
    SCOPED_TRACE(clip.name());
    const auto& s = clip.samples();
    // The ASSERT returns from this helper when the clip is too short, so front() and back() below
    // are not reached on an empty vector.
    ASSERT_GT(s.size(), 100u);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
    EXPECT_NEAR(Peak(s), peak, 1e-3f);
    EXPECT_LT(std::abs(s.front()), 1e-3f);
    EXPECT_LT(std::abs(s.back()), 1e-3f);
    const std::size_t ms = static_cast<std::size_t>(clip.sampleRate() / 1000);
    // The braces build a temporary vector from the iterator pair, here the clip's first
    // millisecond.
    EXPECT_LT(Peak({s.begin(), s.begin() + ms}), 0.5f * peak);
    EXPECT_LT(Peak({s.end() - ms, s.end()}), 0.5f * peak);
}

TEST(ClipSynth, EveryMixIsScaledToItsPeakWithSilentEdges) {
    struct Case {
        const char* name;
        float peak;
        void (*mix)(ClipSynth&);
    };
    // The amplitudes lie far on both sides of the asked peaks: 2.0 and 5.0 must be scaled down,
    // 0.01 must be scaled up. The abrupt tone has no attack or release of its own, so its quiet
    // edges have to come from Build.
    const Case cases[] = {
        {"square", 0.6f,
         [](ClipSynth& s) {
             s.Tone({.dur = 0.5f, .from = 220, .amp = 2.0f, .wave = engine::EWave::Square});
         }},
        {"loud noise", 0.8f, [](ClipSynth& s) { s.Noise({.dur = 0.5f, .amp = 5.0f, .cutoffFrom = 8000}); }},
        {"quiet bell", 0.4f, [](ClipSynth& s) { s.Bell(0.0f, 0.5f, 1000, 0.01f); }},
        {"abrupt tone", 0.5f,
         [](ClipSynth& s) { s.Tone({.dur = 0.5f, .from = 3000, .env = {.attack = 0, .release = 0}}); }},
    };
    for (const Case& c : cases) {
        ClipSynth synth(0.5f);
        c.mix(synth);
        ExpectWellMade(*synth.Build(c.name, c.peak), c.peak);
    }
    for (const auto& recipe : audio_test::TestRecipes()) {
        const auto clip = recipe.make();
        EXPECT_EQ(clip->name(), recipe.name);
    }
}

TEST(ClipSynth, TheSameSeedMakesTheSameNoiseAndAnotherSeedAnother) {
    const auto noise = [](std::uint32_t seed) {
        ClipSynth s(0.2f, seed);
        s.Noise({.dur = 0.2f});
        return s.Build("noise")->samples();
    };
    EXPECT_EQ(noise(3), noise(3));
    EXPECT_NE(noise(3), noise(4));
}

// A chord is its notes' tones mixed: each note at its own pitch, the rest of the tone as given.
TEST(ClipSynth, AChordMixesTheSameToneOnEachNote) {
    using namespace engine::notes;
    // The starting pitch is left out because Chord supplies it for each note; the loop below does
    // the same by hand through def.from.
    const engine::ToneDef tone{.at = 0.05f, .dur = 0.3f, .amp = 0.2f, .wave = engine::EWave::Triangle};
    ClipSynth chord(0.4f);
    chord.Chord(tone, {C4, E4, G4});
    ClipSynth oneByOne(0.4f);
    for (int note : {C4, E4, G4}) {
        engine::ToneDef def = tone;
        def.from = engine::NoteHz(note);
        oneByOne.Tone(def);
    }
    // Float sums depend on their order, so exact equality needs Chord to mix the notes in the
    // order given, just as the loop does.
    EXPECT_EQ(chord.samples(), oneByOne.samples());
    ClipSynth twoNotes(0.4f);
    twoNotes.Chord(tone, {C4, E4});
    EXPECT_NE(chord.samples(), twoNotes.samples());
}

TEST(ChordLoop, LastsItsFourChordsAndNothingRingsPastTheEnd) {
    using namespace engine::notes;
    for (bool bells : {true, false}) {
        SCOPED_TRACE(bells ? "bells" : "plucks");
        const engine::ChordLoopDef def{.chords = {{{C4, E4, G4}, {A3, C4, E4}, {F3, A3, C4}, {G3, B3, D4}}},
                                       .beatsPerChord = 2,
                                       .beat = 0.5f,
                                       .pattern = {0, 1, 2, 3, 2, 1, 0, 3},
                                       .bells = bells};
        const auto clip = engine::ChordLoop::Make("loop", def);
        // Four chords of 2 beats at 0.5 s each make 4 * 2 * 0.5 = 4 s.
        EXPECT_NEAR(clip->length(), 4.0f, 1e-3f);
        // The loop restarts from silence, so its last 20 ms must already be close to silent: a note still
        // sounding there would be cut off at every repeat.
        const auto& s = clip->samples();
        const std::size_t tail = static_cast<std::size_t>(clip->sampleRate() / 50);
        EXPECT_LT(Peak({s.end() - tail, s.end()}), 0.1f * Peak(s));
    }
}

} // namespace
