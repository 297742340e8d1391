/*
 * Synthesises the puzzle's sounds in code and lists them as recipes. A maker sizes a ClipSynth in
 * seconds, layers tones, bells or noise on it and ends with Build, which takes the clip's name and
 * peak level; the music goes through ChordLoop instead. The line clears share one helper and
 * differ in notes, step and shimmer. Recipes pairs each maker with the name it gives its clip, so
 * a rename has to be made in both places. Since the table holds functions, listing the sounds
 * synthesises nothing.
 */
#include "blockpuzzle/PuzzSounds.h"

#include "engine/audio/ChordLoop.h"
#include "engine/audio/ClipSynth.h"

#include <initializer_list>

// Every recipe is a few calls on a ClipSynth; amplitudes are relative, Build scales to the peak.

namespace blockpuzzle {

namespace {
using namespace engine::synth;

std::shared_ptr<AudioClip> BlockSelect() { // a little upward pop as a shape is picked up
    // The clip runs 5 ms past the 85 ms tone, so the end of the tone is not cut.
    ClipSynth s(0.09f);
    s.Tone({.dur = 0.085f,
            .from = 500,
            .to = 950,
            .amp = 0.6f,
            .env = {.attack = 0.003f, .decay = 18, .release = 0.03f}});
    return s.Build("block_select", 0.5f);
}

std::shared_ptr<AudioClip> BlockPlace() { // a woody thock as a shape lands
    ClipSynth s(0.18f, 16);
    s.Tone({.dur = 0.17f,
            .from = 250,
            .to = 205,
            .amp = 0.6f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.002f, .decay = 28, .release = 0.04f}});
    // A second tone an octave below the first (125 under 250 Hz) gives the thock its body.
    s.Tone(
        {.dur = 0.17f, .from = 125, .amp = 0.35f, .env = {.attack = 0.002f, .decay = 20, .release = 0.04f}});
    // A 15 ms burst of noise at the very start is the knock of contact; the two tones carry on to
    // 170 ms.
    s.Noise({.dur = 0.015f, .amp = 0.25f, .cutoffFrom = 2500, .env = {.attack = 0.001f, .release = 0.008f}});
    return s.Build("block_place", 0.6f);
}

std::shared_ptr<AudioClip> BlockNotPlaced() { // a soft, falling buzz: "doesn't fit"
    ClipSynth s(0.32f);
    s.Tone({.dur = 0.3f,
            .from = 210,
            .to = 140,
            .amp = 0.35f,
            .wave = EWave::Square,
            .env = {.attack = 0.01f, .decay = 4, .release = 0.1f}});
    return s.Build("block_not_placed", 0.45f);
}

std::shared_ptr<AudioClip> PuzzleClick() { // a dry wooden tick
    ClipSynth s(0.06f, 17);
    s.Tone({.dur = 0.055f,
            .from = 900,
            .amp = 0.6f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.001f, .decay = 60, .release = 0.015f}});
    s.Noise({.dur = 0.012f, .amp = 0.3f, .cutoffFrom = 1800, .env = {.attack = 0.001f, .release = 0.006f}});
    return s.Build("puzzle_click", 0.5f);
}

std::shared_ptr<AudioClip> LineClear(const char* name, std::initializer_list<int> notes, float step,
                                     bool shimmer) {
    // The last bell starts one step before the notes run out, so it has step + 0.6 s to ring. For
    // line_clear_4, six notes at 0.065 s make a clip of 0.99 s, whose last bell starts at 0.325 s
    // and lasts 0.665 s.
    const float length = step * static_cast<float>(notes.size()) + 0.6f;
    ClipSynth s(length, 21);
    float at = 0.0f;
    for (int note : notes) {
        // A bell gets whatever is left of the clip, so the bells start one after another but end
        // together.
        s.Bell(at, length - at, NoteHz(note), 0.35f);
        at += step;
    }
    if (shimmer) {
        // The noise lies under the whole run and pulses 14 times a second; at amplitude 0.1
        // against a bell's 0.35 it stays in the background.
        s.Noise({.dur = length,
                 .amp = 0.1f,
                 .cutoffFrom = 5000,
                 .highpass = true,
                 .env = {.attack = 0.1f, .decay = 3, .release = 0.3f},
                 .pulseHz = 14,
                 .pulseDepth = 0.7f});
    }
    return s.Build(name, 0.65f);
}

std::shared_ptr<AudioClip> LineClear1() {
    return LineClear("line_clear_1", {G5, C6}, 0.08f, false);
}

std::shared_ptr<AudioClip> LineClear2() {
    return LineClear("line_clear_2", {E5, G5, C6}, 0.075f, false);
}

std::shared_ptr<AudioClip> LineClear3() {
    return LineClear("line_clear_3", {C5, E5, G5, C6}, 0.07f, true);
}

std::shared_ptr<AudioClip> LineClear4() {
    return LineClear("line_clear_4", {C5, E5, G5, C6, E6, G6}, 0.065f, true);
}

std::shared_ptr<AudioClip> GameOverFalling(const char* name, std::initializer_list<int> notes, EWave wave) {
    // Four notes give 1.6 s: the last starts at 0.75 s and its 0.85 s end exactly with the clip.
    // The 0.25 step, the 0.85 and the 0.6 have to change together.
    ClipSynth s(0.25f * static_cast<float>(notes.size()) + 0.6f);
    float at = 0.0f;
    std::size_t index = 0;
    for (int note : notes) {
        // index is raised before it is compared, so it counts from 1 and equals the size at the
        // last note.
        const bool last = ++index == notes.size();
        // Notes before the last are 0.01 s longer than the step, so no gap opens between them. The
        // last is held and released slowly, and it alone wobbles, as the others have a vibrato
        // rate of 0.
        s.Tone({.at = at,
                .dur = last ? 0.85f : 0.26f,
                .from = NoteHz(note),
                .amp = 0.4f,
                .wave = wave,
                .env = {.attack = 0.01f, .decay = last ? 1.5f : 2.0f, .release = last ? 0.4f : 0.06f},
                .vibratoHz = last ? 5.0f : 0.0f,
                .vibratoCents = 25});
        at += 0.25f;
    }
    return s.Build(name, 0.6f);
}

std::shared_ptr<AudioClip> PuzzleGameOver() {
    return GameOverFalling("puzzle_game_over", {A4, F4, D4, A3}, EWave::Triangle);
}

std::shared_ptr<AudioClip> Coin() { // the two-note coin chirp
    ClipSynth s(0.45f);
    s.Tone({.dur = 0.08f,
            .from = NoteHz(B5),
            .amp = 0.35f,
            .wave = EWave::Square,
            .env = {.attack = 0.002f, .release = 0.01f}});
    // Starts exactly where the first note ends and stops at 0.44 s, inside the 0.45 s clip.
    s.Tone({.at = 0.08f,
            .dur = 0.36f,
            .from = NoteHz(E6),
            .amp = 0.35f,
            .wave = EWave::Square,
            .env = {.attack = 0.002f, .decay = 6, .release = 0.1f}});
    return s.Build("coin", 0.5f);
}

std::shared_ptr<AudioClip> BombExplode() { // a boom: falling rumble of noise over a sub drop
    ClipSynth s(1.2f, 23);
    s.Noise({.dur = 1.2f,
             .amp = 0.8f,
             .cutoffFrom = 3500,
             .cutoffTo = 120,
             .env = {.attack = 0.004f, .decay = 3.5f, .release = 0.3f}});
    // The drop ends at 1.0 s, which leaves the last 0.2 s to the noise.
    s.Tone({.dur = 1.0f,
            .from = 75,
            .to = 32,
            .amp = 0.8f,
            .env = {.attack = 0.004f, .decay = 3.0f, .release = 0.3f}});
    return s.Build("bomb_explode", 0.8f);
}

std::shared_ptr<AudioClip> MusicPuzzle() { // lighter: F, G, Em, Am at 100 beats a minute, a marimba line
    // Four beats of 0.6 s hold a chord for 2.4 s, so one pass over the four chords takes 9.6 s.
    return engine::ChordLoop::Make("music_puzzle",
                                   {.chords = {{{F3, A3, C4}, {G3, B3, D4}, {E3, G3, B3}, {A3, C4, E4}}},
                                    .beatsPerChord = 4,
                                    .beat = 0.6f,
                                    .pattern = {0, 1, 2, 1, 3, 2, 1, 2},
                                    .bells = false});
}

} // namespace

// The flag is true for the music alone.
std::vector<engine::SoundRecipe> PuzzSounds::Recipes() {
    return {
        {"block_select", "small upward pop (shape picked up)", false, BlockSelect},
        {"block_place", "woody thock (shape placed)", false, BlockPlace},
        {"block_not_placed", "soft falling buzz (shape doesn't fit)", false, BlockNotPlaced},
        {"line_clear_1", "two sparkling bells (one line)", false, LineClear1},
        {"line_clear_2", "three sparkling bells (two lines)", false, LineClear2},
        {"line_clear_3", "four bells and a shimmer (three lines)", false, LineClear3},
        {"line_clear_4", "six-bell run with a shimmer (four or more lines)", false, LineClear4},
        {"bomb_explode", "falling noise rumble over a sub drop (bomb)", false, BombExplode},
        {"puzzle_click", "dry wooden tick (puzzle buttons)", false, PuzzleClick},
        {"puzzle_game_over", "falling minor arpeggio ending in a wobble", false, PuzzleGameOver},
        {"coin", "two-note coin chirp", false, Coin},
        {"music_puzzle", "soft pad, bass and marimba line, F G Em Am", true, MusicPuzzle},
    };
}

} // namespace blockpuzzle
