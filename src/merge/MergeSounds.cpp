/*
 * Synthesizes the merge game's sound effects in code. Each recipe function opens a ClipSynth with
 * the clip's length in seconds, layers tones or noise on it, and returns the clip that Build
 * makes. Recipes lists the functions as pointers, so building the table synthesizes nothing; a
 * clip is made when its function is called. Each function works on its own local synth.
 */
#include "merge/MergeSounds.h"

#include "engine/audio/ClipSynth.h"

#include <array>

// Every recipe is a few calls on a ClipSynth; amplitudes are relative, Build scales to the peak.

namespace merge {

namespace {
using namespace engine::synth;

std::shared_ptr<AudioClip> MergePop() { // a bubbly double pop as two pieces merge
    ClipSynth s(0.25f);
    s.Tone({.dur = 0.1f,
            .from = 350,
            .to = 1000,
            .amp = 0.6f,
            .env = {.attack = 0.002f, .decay = 20, .release = 0.04f}});
    // Starts 0.01 s before the first tone ends, so the pops overlap, and ends at 0.09 + 0.15 =
    // 0.24 s, just inside the 0.25 s clip.
    s.Tone({.at = 0.09f,
            .dur = 0.15f,
            .from = 700,
            .to = 1400,
            .amp = 0.4f,
            .env = {.attack = 0.002f, .decay = 22, .release = 0.06f}});
    return s.Build("merge_pop", 0.6f);
}

std::shared_ptr<AudioClip> MergeTouch() { // a soft falling drop as the finger lands
    ClipSynth s(0.08f);
    s.Tone({.dur = 0.075f,
            .from = 660,
            .to = 440,
            .amp = 0.6f,
            .env = {.attack = 0.003f, .decay = 25, .release = 0.03f}});
    return s.Build("merge_touch", 0.45f);
}

std::shared_ptr<AudioClip> MergeButton() { // a round button tap, lower than the UI tick
    ClipSynth s(0.07f);
    s.Tone({.dur = 0.065f,
            .from = 1000,
            .to = 780,
            .amp = 0.6f,
            .env = {.attack = 0.001f, .decay = 45, .release = 0.02f}});
    // An octave above the first tone at both ends of the slide, 2000 over 1000 and 1560 over 780,
    // but quieter and shorter.
    s.Tone({.dur = 0.04f,
            .from = 2000,
            .to = 1560,
            .amp = 0.15f,
            .env = {.attack = 0.001f, .decay = 80, .release = 0.01f}});
    return s.Build("merge_button", 0.5f);
}

std::shared_ptr<AudioClip> MergeEnd() { // a long slide down with a wobble
    ClipSynth s(1.1f);
    s.Tone({.dur = 1.05f,
            .from = 440,
            .to = 200,
            .amp = 0.4f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.02f, .release = 0.35f},
            .vibratoHz = 6,
            .vibratoCents = 40});
    // Follows an octave below the triangle tone for the whole slide, at half its amplitude.
    s.Tone({.dur = 1.05f, .from = 220, .to = 100, .amp = 0.2f, .env = {.attack = 0.02f, .release = 0.35f}});
    return s.Build("merge_end", 0.6f);
}

std::shared_ptr<AudioClip> MergeWin() { // a short fanfare ending on a chord
    ClipSynth s(1.5f);
    const std::array<int, 3> lead{G4, C5, E5};
    for (std::size_t i = 0; i < lead.size(); ++i) {
        // Notes start at 0, 0.13 and 0.26 s and last 0.14 s, so each runs 0.01 s into what
        // follows.
        s.Tone({.at = 0.13f * static_cast<float>(i),
                .dur = 0.14f,
                .from = NoteHz(lead[i]),
                .amp = 0.3f,
                .wave = EWave::Square,
                .env = {.attack = 0.005f, .release = 0.03f}});
    }
    // Enters at 3 * 0.13 = 0.39 s, right after the last lead step, and ends at 1.49 s; a change to
    // the step or note count must move it too.
    s.Chord({.at = 0.39f,
             .dur = 1.1f,
             .amp = 0.2f,
             .wave = EWave::Square,
             .env = {.attack = 0.01f, .decay = 1.2f, .release = 0.4f}},
            {C5, E5, G5});
    return s.Build("merge_win", 0.6f);
}

std::shared_ptr<AudioClip> MergeRemove() { // a downward whoosh as pieces are cleared
    ClipSynth s(0.4f, 24);
    s.Noise({.dur = 0.38f,
             .amp = 0.5f,
             .cutoffFrom = 2600,
             .cutoffTo = 300,
             .env = {.attack = 0.03f, .release = 0.2f}});
    s.Tone({.dur = 0.35f, .from = 600, .to = 200, .amp = 0.25f, .env = {.attack = 0.02f, .release = 0.15f}});
    return s.Build("merge_remove", 0.55f);
}

} // namespace

// Each name here matches the one its function passes to Build, so rename both together.
std::vector<engine::SoundRecipe> MergeSounds::Recipes() {
    return {
        {"merge_pop", "bubbly double pop (pieces merge)", false, MergePop},
        {"merge_touch", "soft falling drop (touch down)", false, MergeTouch},
        {"merge_end", "long wobbling slide down (game over)", false, MergeEnd},
        {"merge_win", "short square-wave fanfare", false, MergeWin},
        {"merge_button", "round button tap", false, MergeButton},
        {"merge_remove", "downward whoosh", false, MergeRemove},
    };
}

} // namespace merge
