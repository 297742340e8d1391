/*
 * Synthesises the bottle game's sound effects in code and lists them as named recipes. Each sound
 * function creates a ClipSynth of a given length in seconds, layers noise, tones, bells or plucks
 * on it at chosen start times, and finally calls Build with the clip's name and peak. Recipes
 * pairs those functions with names and descriptions without calling them, so asking for the list
 * synthesises nothing. The name in a table row and the name given to Build are the same text and
 * have to be changed together.
 */
#include "bottle/BottleSounds.h"

#include "engine/audio/ClipSynth.h"

#include <array>

// Every recipe is a few calls on a ClipSynth; amplitudes are relative, Build scales to the peak.

namespace bottle {

namespace {
using namespace engine::synth;

std::shared_ptr<AudioClip> BottleJump() { // a rising swoosh of air with a soft tone under it
    ClipSynth s(0.3f, 11);
    // Designated initialisers must follow the order in which the struct declares its members;
    // those left out keep their defaults. The noise cutoff and the tone both rise, which gives the
    // upward sweep.
    s.Noise({.dur = 0.3f,
             .amp = 0.6f,
             .cutoffFrom = 500,
             .cutoffTo = 3200,
             .env = {.attack = 0.08f, .release = 0.18f}});
    s.Tone({.dur = 0.26f, .from = 220, .to = 520, .amp = 0.25f, .env = {.attack = 0.03f, .release = 0.15f}});
    return s.Build("bottle_jump", 0.6f);
}

std::shared_ptr<AudioClip> LightOn() { // a switch click, then a small bright ding
    ClipSynth s(0.5f, 12);
    s.Noise({.dur = 0.012f,
             .amp = 0.7f,
             .cutoffFrom = 3000,
             .highpass = true,
             .env = {.attack = 0.001f, .release = 0.006f}});
    // Starts just after the 0.012 s click has ended and stops at 0.495 s, inside the 0.5 s clip.
    s.Bell(0.015f, 0.48f, 1320, 0.35f);
    return s.Build("light_on", 0.55f);
}

std::shared_ptr<AudioClip> GroundHit() { // a soft low thud
    ClipSynth s(0.35f, 13);
    // The pitch falls by about an octave, from 95 to 48 Hz, while the duller noise adds the
    // contact and is gone after 0.12 s.
    s.Tone({.dur = 0.34f,
            .from = 95,
            .to = 48,
            .amp = 0.8f,
            .env = {.attack = 0.003f, .decay = 12, .release = 0.08f}});
    s.Noise({.dur = 0.12f,
             .amp = 0.5f,
             .cutoffFrom = 400,
             .cutoffTo = 150,
             .env = {.attack = 0.002f, .decay = 25, .release = 0.05f}});
    return s.Build("ground_hit", 0.65f);
}

std::shared_ptr<AudioClip> Bump() { // a rubbery bounce
    ClipSynth s(0.2f, 14);
    // One falling triangle tone makes the whole sound, with a 3 ms attack so that it begins
    // sharply without a hard step.
    s.Tone({.dur = 0.19f,
            .from = 320,
            .to = 170,
            .amp = 0.6f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.003f, .decay = 14, .release = 0.05f}});
    return s.Build("bump", 0.55f);
}

std::shared_ptr<AudioClip> UiClick() { // a crisp, short tick
    ClipSynth s(0.05f, 15);
    // The tone ends at 0.045 s, inside the 0.05 s clip; the noise covers only its first 10 ms and
    // sharpens the start.
    s.Tone({.dur = 0.045f,
            .from = 1800,
            .to = 1500,
            .amp = 0.6f,
            .env = {.attack = 0.001f, .decay = 70, .release = 0.01f}});
    s.Noise({.dur = 0.01f,
             .amp = 0.3f,
             .cutoffFrom = 4000,
             .highpass = true,
             .env = {.attack = 0.001f, .release = 0.005f}});
    return s.Build("ui_click", 0.5f);
}

std::shared_ptr<AudioClip> WoodShelf() { // a knock on wood followed by a short creak
    ClipSynth s(0.6f, 19);
    s.Tone({.dur = 0.25f,
            .from = 185,
            .to = 140,
            .amp = 0.6f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.002f, .decay = 22, .release = 0.06f}});
    s.Noise({.dur = 0.02f, .amp = 0.35f, .cutoffFrom = 2200, .env = {.attack = 0.001f, .release = 0.01f}});
    // The creak enters at 0.12 s, while the knock is still fading until 0.25 s, and ends at 0.57
    // s. Its fast vibrato of 23 Hz roughens the low saw wave.
    s.Tone({.at = 0.12f,
            .dur = 0.45f,
            .from = 95,
            .to = 75,
            .amp = 0.12f,
            .wave = EWave::Saw,
            .env = {.attack = 0.05f, .release = 0.15f},
            .vibratoHz = 23,
            .vibratoCents = 60});
    return s.Build("wood_shelf_02", 0.6f);
}

std::shared_ptr<AudioClip> LevelDone() { // bells climbing a major chord, then a held top note
    ClipSynth s(1.5f);
    const std::array<int, 3> steps{C5, E5, G5};
    // The bells start at 0, 0.11 and 0.22 s and ring for 0.5 s each, so they overlap. The top note
    // at 0.33 s is the next step of the same spacing; change both together.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        s.Bell(0.11f * static_cast<float>(i), 0.5f, NoteHz(steps[i]), 0.4f);
    }
    s.Bell(0.33f, 1.15f, NoteHz(C6), 0.5f);
    // Starts and ends with the top bell, at 0.33 and 1.48 s, and holds the same chord one octave
    // below the climbing bells.
    s.Chord({.at = 0.33f,
             .dur = 1.15f,
             .amp = 0.12f,
             .wave = EWave::Triangle,
             .env = {.attack = 0.05f, .decay = 1.5f, .release = 0.4f}},
            {C4, E4, G4});
    return s.Build("level_done", 0.7f);
}

std::shared_ptr<AudioClip> LevelLose() { // a gentle "wah-wah-waah" down
    ClipSynth s(1.3f);
    // Each of the three notes sags as it sounds: a factor of 0.96 is about 0.7 of a semitone, and
    // the 0.9 on the last note about 1.8.
    s.Tone({.dur = 0.3f,
            .from = NoteHz(G4),
            .to = NoteHz(G4) * 0.96f,
            .amp = 0.4f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.02f, .release = 0.08f}});
    s.Tone({.at = 0.3f,
            .dur = 0.3f,
            .from = NoteHz(E4),
            .to = NoteHz(E4) * 0.96f,
            .amp = 0.4f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.02f, .release = 0.08f}});
    // The last note is longer and the only one with vibrato; it ends at 1.3 s, exactly the clip's
    // length.
    s.Tone({.at = 0.6f,
            .dur = 0.7f,
            .from = NoteHz(C4),
            .to = NoteHz(C4) * 0.9f,
            .amp = 0.45f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.02f, .release = 0.3f},
            .vibratoHz = 5.5f,
            .vibratoCents = 35});
    return s.Build("level_lose", 0.6f);
}

// Shared by the three radio tunes, which differ in name, melody and bass. The melody has eight
// notes because the 1.9 s clip and the four bass beats are laid out for that count.
std::shared_ptr<AudioClip> Loudspeaker(const char* name, std::array<int, 8> melody,
                                       int bass) { // a tinny radio tune
    ClipSynth s(1.9f);
    for (std::size_t i = 0; i < melody.size(); ++i) {
        // Notes start every 0.2 s and last 0.19 s, which leaves a gap of 10 ms between them.
        s.Tone({.at = 0.2f * static_cast<float>(i),
                .dur = 0.19f,
                .from = NoteHz(melody[i]),
                .amp = 0.3f,
                .wave = EWave::Square,
                .env = {.attack = 0.005f, .decay = 3, .release = 0.04f}});
    }
    // The first note returns to close the tune: it starts at 8 * 0.2 = 1.6 s and ends at 1.9 s
    // with the clip.
    s.Tone({.at = 0.2f * static_cast<float>(melody.size()),
            .dur = 0.3f,
            .from = NoteHz(melody[0]),
            .amp = 0.3f,
            .wave = EWave::Square,
            .env = {.attack = 0.005f, .decay = 3, .release = 0.12f}});
    for (int beat = 0; beat < 4; ++beat) {
        // One pluck for every two melody notes, an octave (12 semitones) below the given bass; the
        // last ends at 1.58 s, before the closing note.
        s.Pluck(0.4f * static_cast<float>(beat), 0.38f, NoteHz(bass - 12), 0.35f);
    }
    return s.Build(name, 0.55f);
}

std::shared_ptr<AudioClip> Loudspeaker1() {
    // Starts and therefore closes on C5; the bass plucks sound at C3.
    return Loudspeaker("loudspeaker_01", {C5, E5, G5, E5, F5, A5, G5, E5}, C4);
}

std::shared_ptr<AudioClip> Loudspeaker2() {
    // Opens and closes on A4 over a bass of A2.
    return Loudspeaker("loudspeaker_02", {A4, C5, E5, D5, C5, B4, G4, B4}, A3);
}

std::shared_ptr<AudioClip> Loudspeaker3() {
    // Opens and closes on G5 over a bass of G2.
    return Loudspeaker("loudspeaker_03", {G5, D5, B4, D5, E5, C5, A4, D5}, G3);
}

std::shared_ptr<AudioClip> TriggerChime() { // two bright chime notes
    ClipSynth s(0.7f);
    s.Bell(0.0f, 0.45f, NoteHz(E6), 0.4f);
    // Doubling the frequency raises B5 by an octave to B6. The note ends at 0.7 s, with the clip.
    s.Bell(0.12f, 0.58f, NoteHz(B5) * 2.0f, 0.3f);
    return s.Build("trigger_chime", 0.55f);
}

std::shared_ptr<AudioClip> GemsReward() { // a glittering run of high bells with sparkle on top
    ClipSynth s(0.8f, 20);
    // Five semitones above E6 and G6 are A6 and C7, so the run keeps rising.
    const std::array<int, 4> run{E6, G6, E6 + 5, G6 + 5};
    for (std::size_t i = 0; i < run.size(); ++i) {
        s.Bell(0.07f * static_cast<float>(i), 0.5f, NoteHz(run[i]), 0.3f);
    }
    // The pulse makes the high noise flicker 18 times a second; it outlasts the final bell, which
    // ends at 0.71 s.
    s.Noise({.dur = 0.75f,
             .amp = 0.08f,
             .cutoffFrom = 6000,
             .highpass = true,
             .env = {.attack = 0.05f, .decay = 4, .release = 0.3f},
             .pulseHz = 18,
             .pulseDepth = 0.8f});
    return s.Build("gems_reward", 0.6f);
}

std::shared_ptr<AudioClip> Vacuum() { // a motor spinning up and down under a rush of air
    ClipSynth s(2.5f, 22);
    // Noise and motor both span the full 2.5 s with slow fades at each end, so the clip is one
    // complete run from start to stop.
    s.Noise({.dur = 2.5f,
             .amp = 0.5f,
             .cutoffFrom = 1200,
             .cutoffTo = 1800,
             .env = {.attack = 0.35f, .release = 0.6f}});
    s.Tone({.dur = 2.5f,
            .from = 105,
            .to = 135,
            .amp = 0.18f,
            .wave = EWave::Saw,
            .env = {.attack = 0.4f, .release = 0.6f},
            .vibratoHz = 9,
            .vibratoCents = 15});
    return s.Build("vacuum_edited", 0.5f);
}

std::shared_ptr<AudioClip> Ventilator() { // fan hum with the soft chop of the blades
    ClipSynth s(2.0f, 26);
    // No fades, so the level does not dip where the clip repeats. The pulse of 12 Hz fits 24 whole
    // times into 2 s; another rate or length should keep that a whole number.
    s.Noise({.dur = 2.0f,
             .amp = 0.45f,
             .cutoffFrom = 900,
             .env = {.attack = 0, .release = 0},
             .pulseHz = 12,
             .pulseDepth = 1.0f});
    // Both hum tones also complete whole cycles in 2 s, 200 and 400 of them, so the waves join up
    // at the seam.
    s.Tone({.dur = 2.0f, .from = 100, .amp = 0.15f, .env = {.attack = 0, .release = 0}});
    s.Tone({.dur = 2.0f, .from = 200, .amp = 0.07f, .env = {.attack = 0, .release = 0}});
    return s.Build("ventilator", 0.45f);
}

std::shared_ptr<AudioClip> SkateboardRolling() { // low rumble with the clack of wheels over seams
    ClipSynth s(2.0f, 27);
    // Built to repeat like the fan: no fades, 8 whole pulses and, for the tone below, 110 whole
    // cycles in 2 s.
    s.Noise({.dur = 2.0f,
             .amp = 0.5f,
             .cutoffFrom = 450,
             .env = {.attack = 0, .release = 0},
             .pulseHz = 4,
             .pulseDepth = 1.0f});
    s.Tone({.dur = 2.0f, .from = 55, .amp = 0.3f, .env = {.attack = 0, .release = 0}});
    for (int clack = 0; clack < 4; ++clack) {
        // Clacks fall at 0.25, 0.75, 1.25 and 1.75 s. The quarter-second offset keeps them clear
        // of the seam and the spacing at 0.5 s across it.
        s.Noise({.at = 0.5f * static_cast<float>(clack) + 0.25f,
                 .dur = 0.03f,
                 .amp = 0.25f,
                 .cutoffFrom = 2000,
                 .env = {.attack = 0.002f, .release = 0.02f}});
    }
    return s.Build("skateboard_rolling", 0.5f);
}

} // namespace

// The rows marked true are the two clips made without fades so that they can repeat.
std::vector<engine::SoundRecipe> BottleSounds::Recipes() {
    return {
        {"bottle_jump", "rising swoosh of air over a soft tone (each kick)", false, BottleJump},
        {"level_done", "bells up a major chord to a held top note (level won)", false, LevelDone},
        {"level_lose", "gentle falling wah-wah-waah (level lost)", false, LevelLose},
        {"vacuum_edited", "motor spin-up under a rush of air (cleaner)", false, Vacuum},
        {"wood_shelf_02", "knock on wood and a short creak (shelf)", false, WoodShelf},
        {"skateboard_rolling", "wheel rumble with seam clacks", true, SkateboardRolling},
        {"ventilator", "fan hum with a soft blade chop", true, Ventilator},
        {"light_on", "switch click and a bright ding (lamp)", false, LightOn},
        {"loudspeaker_01", "tinny radio tune in C", false, Loudspeaker1},
        {"loudspeaker_02", "tinny radio tune in A minor", false, Loudspeaker2},
        {"loudspeaker_03", "tinny radio tune in G", false, Loudspeaker3},
        {"ground_hit", "soft low thud (object on the floor)", false, GroundHit},
        {"bump", "rubbery bounce (object hit by the bottle)", false, Bump},
        {"trigger_chime", "two bright chime notes (trigger entered)", false, TriggerChime},
        {"gems_reward", "glittering run of high bells (gems)", false, GemsReward},
        {"ui_click", "crisp short tick (buttons)", false, UiClick},
    };
}

} // namespace bottle
