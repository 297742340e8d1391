/*
 * Synthesises the showcase's sound effects in code instead of loading audio files. Each function
 * lays tones, bells, plucks or noise on a ClipSynth of fixed length and builds a named clip from
 * it. Recipes lists those functions as callbacks beside their names, so building the table makes
 * no sound by itself.
 */
#include "demo/DemoSounds.h"

#include "engine/audio/ClipSynth.h"

// One recipe per kind of sound the synthesiser makes; amplitudes are relative, Build scales to the peak.

namespace demo {

namespace {
using namespace engine::synth;

std::shared_ptr<AudioClip> Tick() { // a short falling sine
    ClipSynth s(0.06f, 31);
    s.Tone({.dur = 0.055f,
            .from = 1400,
            .to = 1100,
            .amp = 0.6f,
            .env = {.attack = 0.001f, .decay = 60, .release = 0.012f}});
    return s.Build("demo_tick", 0.5f);
}

std::shared_ptr<AudioClip> Coin() { // two square-wave notes a fourth apart
    ClipSynth s(0.4f);
    // The tone stops at 0.055 s, just inside the 0.06 s clip.
    s.Tone({.dur = 0.07f,
            .from = NoteHz(A5),
            .amp = 0.35f,
            .wave = EWave::Square,
            .env = {.attack = 0.002f, .release = 0.01f}});
    // Starts at 0.07 s, exactly where the first note ends, and runs to 0.39 s of the 0.4 s clip.
    s.Tone({.at = 0.07f,
            .dur = 0.32f,
            .from = NoteHz(D6),
            .amp = 0.35f,
            .wave = EWave::Square,
            .env = {.attack = 0.002f, .decay = 7, .release = 0.1f}});
    return s.Build("demo_coin", 0.5f);
}

std::shared_ptr<AudioClip> Pop() { // an upward glide that pops
    ClipSynth s(0.15f);
    // From 300 to 1200 Hz is a rise of two octaves.
    s.Tone({.dur = 0.14f,
            .from = 300,
            .to = 1200,
            .amp = 0.6f,
            .env = {.attack = 0.002f, .decay = 18, .release = 0.05f}});
    return s.Build("demo_pop", 0.55f);
}

std::shared_ptr<AudioClip> Chime() { // two bells a fifth apart
    ClipSynth s(0.9f);
    s.Bell(0.0f, 0.6f, NoteHz(C6), 0.4f);
    // Enters while the first bell still rings, until 0.6 s, and ends with the clip: 0.15 + 0.75 =
    // 0.9 s.
    s.Bell(0.15f, 0.75f, NoteHz(G5), 0.35f);
    return s.Build("demo_chime", 0.6f);
}

std::shared_ptr<AudioClip> Boom() { // low-passed noise closing down over a falling sine
    ClipSynth s(0.8f, 32);
    s.Noise({.dur = 0.8f,
             .amp = 0.7f,
             .cutoffFrom = 2500,
             .cutoffTo = 150,
             .env = {.attack = 0.004f, .decay = 4, .release = 0.25f}});
    // The sine ends at 0.7 s, leaving the last 0.1 s to the noise.
    s.Tone({.dur = 0.7f,
            .from = 90,
            .to = 40,
            .amp = 0.7f,
            .env = {.attack = 0.004f, .decay = 4, .release = 0.2f}});
    return s.Build("demo_boom", 0.75f);
}

std::shared_ptr<AudioClip> Fanfare() { // a rising triad held as a chord
    ClipSynth s(1.2f);
    // F5 + 1 is one semitone up, F sharp, which makes the triad D major.
    const int triad[] = {D5, F5 + 1, A5};
    for (int i = 0; i < 3; ++i) {
        // Each note starts 0.1 s later and lasts 0.1 s less, so all end together at 1.1 s; the
        // third runs from 0.2 s for 0.9 s.
        s.Pluck(0.1f * static_cast<float>(i), 1.1f - 0.1f * static_cast<float>(i), NoteHz(triad[i]), 0.35f);
    }
    // Enters 0.1 s after the last pluck, an octave below the triad's root, and lasts to the clip's
    // end at 1.2 s.
    s.Tone({.at = 0.3f,
            .dur = 0.9f,
            .from = NoteHz(D4),
            .amp = 0.15f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.03f, .decay = 2, .release = 0.3f}});
    return s.Build("demo_fanfare", 0.65f);
}

} // namespace

// Each name here repeats the one its function passes to Build; change both together.
std::vector<engine::SoundRecipe> DemoSounds::Recipes() {
    return {
        {"demo_tick", "short falling tick", false, Tick},
        {"demo_coin", "two-note square chirp", false, Coin},
        {"demo_pop", "upward gliding pop", false, Pop},
        {"demo_chime", "two bells a fifth apart", false, Chime},
        {"demo_boom", "noise burst closing over a sub drop", false, Boom},
        {"demo_fanfare", "plucked rising triad over a low tone", false, Fanfare},
    };
}

} // namespace demo
