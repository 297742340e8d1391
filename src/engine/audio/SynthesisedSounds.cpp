/*
 * Synthesises a fixed set of effects, jingles, noises and loops from constants, and looks them up
 * by clip name. A recipe function creates a local ClipSynth of a given length in seconds, layers
 * tones, noise, bells or plucks on it at chosen start times, and ends with Build, which names the
 * clip and sets its peak. The table in All ties a clip name to its function; Find searches that
 * table and Make runs the function it finds. Nothing is shared between recipes except the constant
 * notes and a few helper functions, so they can run in any order.
 */
#include "engine/audio/SynthesisedSounds.h"

#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <array>

// Sections: note names · short effects · jingles · noises · loops · the table.
// Every recipe is a few calls on a ClipSynth; amplitudes are relative, Build scales to the peak.

namespace engine {

namespace {
// Semitones from A4.
constexpr int A3 = -12, B3 = -10, C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5,
              E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14, C6 = 15, D6 = 17, E6 = 19, G6 = 22;
// The notes below A3 serve the third loudspeaker tune and the music loops. Twelve steps make an
// octave, so G3 at -14 lies twelve below G4 at -2.
constexpr int E3 = -17, F3 = -16, G3 = -14;

// Takes any whole number of semitones, not just the named notes: callers pass sums such as bass -
// 12 or root + 24 to shift by octaves.
float Hz(int note) {
    return NoteHz(note);
}

// ---- short effects ---------------------------------------------------------------------------------

std::shared_ptr<AudioClip> BottleJump() { // a rising swoosh of air with a soft tone under it
    ClipSynth s(0.3f, 11);
    // The cutoff climbs from 500 to 3200, so the air brightens as it swells; that sweep, more than
    // the quieter tone below, gives the sense of rising.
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
    // The bell waits until 0.015 s, just after the 0.012 s click has ended, so the two are heard
    // as switch and lamp. It stops at 0.495 s, inside the 0.5 s clip.
    s.Bell(0.015f, 0.48f, 1320, 0.35f);
    return s.Build("light_on", 0.55f);
}

std::shared_ptr<AudioClip> GroundHit() { // a soft low thud
    ClipSynth s(0.35f, 13);
    // The pitch drops by about an octave, 95 to 48, while the decay drains the level. The noise
    // that follows lasts only the first 0.12 s and adds the slap of contact.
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
    // Nearly all the level is gone within a few hundredths of a second because of the steep decay;
    // the 0.01 s of high noise sharpens the start.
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

std::shared_ptr<AudioClip> BlockSelect() { // a little upward pop as a shape is picked up
    ClipSynth s(0.09f);
    // Rising almost an octave, 500 to 950, is what makes this a pick-up; the shape's landing sound
    // in BlockPlace falls instead.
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
    // At 125 this tone sits an octave below the 250 where the first one starts. It gives the knock
    // body without being heard as a second note.
    s.Tone(
        {.dur = 0.17f, .from = 125, .amp = 0.35f, .env = {.attack = 0.002f, .decay = 20, .release = 0.04f}});
    s.Noise({.dur = 0.015f, .amp = 0.25f, .cutoffFrom = 2500, .env = {.attack = 0.001f, .release = 0.008f}});
    return s.Build("block_place", 0.6f);
}

std::shared_ptr<AudioClip> BlockNotPlaced() { // a soft, falling buzz: "doesn't fit"
    ClipSynth s(0.32f);
    // The fall from 210 to 140 is a ratio of 3 to 2, a musical fifth. The square wave's strong odd
    // harmonics supply the buzz, so the amplitude can stay low.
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

std::shared_ptr<AudioClip> MergePop() { // a bubbly double pop as two pieces merge
    ClipSynth s(0.25f);
    s.Tone({.dur = 0.1f,
            .from = 350,
            .to = 1000,
            .amp = 0.6f,
            .env = {.attack = 0.002f, .decay = 20, .release = 0.04f}});
    // The second pop begins at 0.09 s, 0.01 s before the first ends, so no gap opens between them.
    // It starts at 700, below the 1000 the first has reached, which makes it a new pop and not a
    // continued slide.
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
    // Falls a fifth, 660 to 440, and peaks at 0.45, quieter than the 0.6 of the merge pop that may
    // come soon after a touch.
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
    // Both end pitches are twice those of the tone above, giving a faint octave overtone. It is
    // shorter and decays faster, so the brightness goes first and the round tone remains.
    s.Tone({.dur = 0.04f,
            .from = 2000,
            .to = 1560,
            .amp = 0.15f,
            .env = {.attack = 0.001f, .decay = 80, .release = 0.01f}});
    return s.Build("merge_button", 0.5f);
}

std::shared_ptr<AudioClip> DragStart() { // a quick bloop as an item is grabbed
    ClipSynth s(0.1f, 18);
    s.Tone({.dur = 0.09f,
            .from = 300,
            .to = 620,
            .amp = 0.6f,
            .env = {.attack = 0.003f, .decay = 15, .release = 0.03f}});
    s.Noise({.dur = 0.008f, .amp = 0.2f, .cutoffFrom = 1200, .env = {.attack = 0.001f, .release = 0.004f}});
    // The name is matched with its capitals, so this string and the one in the table must be
    // changed together.
    return s.Build("DragStart", 0.5f);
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
    // The creak enters at 0.12 s while the knock is still dying away, and ends at 0.57 s. A 23 Hz
    // vibrato is too fast to follow as a wobble and roughens the saw wave, like wood rubbing.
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

// ---- jingles ---------------------------------------------------------------------------------------

std::shared_ptr<AudioClip> LevelDone() { // bells climbing a major chord, then a held top note
    ClipSynth s(1.5f);
    const std::array<int, 3> steps{C5, E5, G5};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        s.Bell(0.11f * static_cast<float>(i), 0.5f, Hz(steps[i]), 0.4f);
    }
    // The top note comes at 0.33 s, three steps of 0.11 s, so it falls where a fourth bell of the
    // loop would. It rings until 1.48 s in a 1.5 s clip; a longer step needs a longer clip.
    s.Bell(0.33f, 1.15f, Hz(C6), 0.5f);
    // The same chord an octave lower holds under the last bell. Three voices at 0.12 add up to at
    // most 0.36, so the bell at 0.5 stays in front.
    for (int note : {C4, E4, G4}) {
        s.Tone({.at = 0.33f,
                .dur = 1.15f,
                .from = Hz(note),
                .amp = 0.12f,
                .wave = EWave::Triangle,
                .env = {.attack = 0.05f, .decay = 1.5f, .release = 0.4f}});
    }
    return s.Build("level_done", 0.7f);
}

std::shared_ptr<AudioClip> LevelLose() { // a gentle "wah-wah-waah" down
    ClipSynth s(1.3f);
    // Each of the three notes sags as it sounds, which makes the "wah". A factor of 0.96 is about
    // 70 cents, less than a semitone; the last note's 0.9 is nearly a whole tone.
    s.Tone({.dur = 0.3f,
            .from = Hz(G4),
            .to = Hz(G4) * 0.96f,
            .amp = 0.4f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.02f, .release = 0.08f}});
    s.Tone({.at = 0.3f,
            .dur = 0.3f,
            .from = Hz(E4),
            .to = Hz(E4) * 0.96f,
            .amp = 0.4f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.02f, .release = 0.08f}});
    // Starts exactly where the second note stops and fills the rest of the clip: 0.3 + 0.3 + 0.7 =
    // 1.3 s. Vibrato is kept for this note, the one long enough to show it.
    s.Tone({.at = 0.6f,
            .dur = 0.7f,
            .from = Hz(C4),
            .to = Hz(C4) * 0.9f,
            .amp = 0.45f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.02f, .release = 0.3f},
            .vibratoHz = 5.5f,
            .vibratoCents = 35});
    return s.Build("level_lose", 0.6f);
}

// Plays eight melody notes 0.2 s apart, then the first note again as a close, over four bass
// plucks. The length is fixed for this: 8 x 0.2 + 0.3 = 1.9 s. Give all eight notes: missing ones
// in the braces become 0, which is A4 and not a rest.
std::shared_ptr<AudioClip> Loudspeaker(const char* name, std::array<int, 8> melody,
                                       int bass) { // a tinny radio tune
    ClipSynth s(1.9f);
    for (std::size_t i = 0; i < melody.size(); ++i) {
        // A note lasts 0.19 s of its 0.2 s step; the small gap keeps repeated pitches apart.
        s.Tone({.at = 0.2f * static_cast<float>(i),
                .dur = 0.19f,
                .from = Hz(melody[i]),
                .amp = 0.3f,
                .wave = EWave::Square,
                .env = {.attack = 0.005f, .decay = 3, .release = 0.04f}});
    }
    s.Tone({.at = 0.2f * static_cast<float>(melody.size()),
            .dur = 0.3f,
            .from = Hz(melody[0]),
            .amp = 0.3f,
            .wave = EWave::Square,
            .env = {.attack = 0.005f, .decay = 3, .release = 0.12f}});
    // One pluck for two melody notes, at 0, 0.4, 0.8 and 1.2 s. The last ends at 1.58 s, before
    // the closing note at 1.6 s. The bass is lowered an octave here, so callers pass it an octave
    // higher than it sounds.
    for (int beat = 0; beat < 4; ++beat) {
        s.Pluck(0.4f * static_cast<float>(beat), 0.38f, Hz(bass - 12), 0.35f);
    }
    return s.Build(name, 0.55f);
}
std::shared_ptr<AudioClip> Loudspeaker1() {
    return Loudspeaker("loudspeaker_01", {C5, E5, G5, E5, F5, A5, G5, E5}, C4);
}
std::shared_ptr<AudioClip> Loudspeaker2() {
    return Loudspeaker("loudspeaker_02", {A4, C5, E5, D5, C5, B4, G4, B4}, A3);
}
std::shared_ptr<AudioClip> Loudspeaker3() {
    return Loudspeaker("loudspeaker_03", {G5, D5, B4, D5, E5, C5, A4, D5}, G3);
}

std::shared_ptr<AudioClip> TriggerChime() { // two bright chime notes
    ClipSynth s(0.7f);
    s.Bell(0.0f, 0.45f, Hz(E6), 0.4f);
    // Doubling the frequency gives B6, for which there is no constant, a fifth above the first
    // chime. It ends at 0.12 + 0.58 = 0.7 s, the full length of the clip.
    s.Bell(0.12f, 0.58f, Hz(B5) * 2.0f, 0.3f);
    return s.Build("trigger_chime", 0.55f);
}

std::shared_ptr<AudioClip> GemsReward() { // a glittering run of high bells with sparkle on top
    ClipSynth s(0.8f, 20);
    // Adding 5 semitones repeats the E-G pair a fourth higher, as A6 and C7, so the run keeps
    // climbing past the named notes.
    const std::array<int, 4> run{E6, G6, E6 + 5, G6 + 5};
    for (std::size_t i = 0; i < run.size(); ++i) {
        s.Bell(0.07f * static_cast<float>(i), 0.5f, Hz(run[i]), 0.3f);
    }
    // Pulsing the high noise 18 times a second breaks it into glints; unpulsed it would be a plain
    // hiss. The low amplitude keeps it behind the bells.
    s.Noise({.dur = 0.75f,
             .amp = 0.08f,
             .cutoffFrom = 6000,
             .highpass = true,
             .env = {.attack = 0.05f, .decay = 4, .release = 0.3f},
             .pulseHz = 18,
             .pulseDepth = 0.8f});
    return s.Build("gems_reward", 0.6f);
}

std::shared_ptr<AudioClip> Coin() { // the two-note coin chirp
    ClipSynth s(0.45f);
    s.Tone({.dur = 0.08f,
            .from = Hz(B5),
            .amp = 0.35f,
            .wave = EWave::Square,
            .env = {.attack = 0.002f, .release = 0.01f}});
    // Follows the first note without a gap at 0.08 s and a fourth higher. The first is cut short
    // and this one rings, the familiar shape of a coin sound.
    s.Tone({.at = 0.08f,
            .dur = 0.36f,
            .from = Hz(E6),
            .amp = 0.35f,
            .wave = EWave::Square,
            .env = {.attack = 0.002f, .decay = 6, .release = 0.1f}});
    return s.Build("coin", 0.5f);
}

// Strikes the notes `step` seconds apart and lets them all ring to a common end. The length is one
// step for each note plus 0.6 s: two notes at 0.08 give 0.76 s, with bells of 0.76 and 0.68 s.
std::shared_ptr<AudioClip> LineClear(const char* name, std::initializer_list<int> notes, float step,
                                     bool shimmer) {
    const float length = step * static_cast<float>(notes.size()) + 0.6f;
    ClipSynth s(length, 21);
    float at = 0.0f;
    for (int note : notes) {
        // Taking the start time off the length makes every bell stop at the clip's end, so the
        // chord builds up. The last one still has step + 0.6 s to ring.
        s.Bell(at, length - at, Hz(note), 0.35f);
        at += step;
    }
    if (shimmer) {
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
    // From here to the fourth variant the notes grow from two to six while the step shrinks from
    // 0.08 to 0.065 s, so larger clears sound richer without dragging.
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
    ClipSynth s(0.25f * static_cast<float>(notes.size()) + 0.6f);
    float at = 0.0f;
    std::size_t index = 0;
    for (int note : notes) {
        // The list is walked without an index, so the counter is raised before the comparison: at
        // the fourth of four notes it is 4 and equals the size.
        const bool last = ++index == notes.size();
        // Notes before the last run 0.26 s, overlapping the next by 0.01 s to keep the line
        // joined. The vibrato rate is zero for them, leaving the wobble to the final note.
        s.Tone({.at = at,
                .dur = last ? 0.85f : 0.26f,
                .from = Hz(note),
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
    // A D minor chord taken downwards, from A4 to the A an octave below.
    return GameOverFalling("puzzle_game_over", {A4, F4, D4, A3}, EWave::Triangle);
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
    // Exactly an octave under the first tone at both ends and over the same time, so the two slide
    // together. It has no vibrato and steadies the wobbling voice above it.
    s.Tone({.dur = 1.05f, .from = 220, .to = 100, .amp = 0.2f, .env = {.attack = 0.02f, .release = 0.35f}});
    return s.Build("merge_end", 0.6f);
}

std::shared_ptr<AudioClip> MergeWin() { // a short fanfare ending on a chord
    ClipSynth s(1.5f);
    const std::array<int, 3> lead{G4, C5, E5};
    for (std::size_t i = 0; i < lead.size(); ++i) {
        s.Tone({.at = 0.13f * static_cast<float>(i),
                .dur = 0.14f,
                .from = Hz(lead[i]),
                .amp = 0.3f,
                .wave = EWave::Square,
                .env = {.attack = 0.005f, .release = 0.03f}});
    }
    // The chord lands at 0.39 s, the next beat after leads at 0, 0.13 and 0.26 s. Its three voices
    // can add up to 0.6, twice a lead note, so the chord is likely to set the peak that Build
    // scales to.
    for (int note : {C5, E5, G5}) {
        s.Tone({.at = 0.39f,
                .dur = 1.1f,
                .from = Hz(note),
                .amp = 0.2f,
                .wave = EWave::Square,
                .env = {.attack = 0.01f, .decay = 1.2f, .release = 0.4f}});
    }
    return s.Build("merge_win", 0.6f);
}

std::shared_ptr<AudioClip> LevelClear() { // a bouncy arpeggio up to a bell
    ClipSynth s(1.2f);
    const std::array<int, 4> run{G4, B4, D5, G5};
    for (std::size_t i = 0; i < run.size(); ++i) {
        // Plucks start 0.1 s apart but last 0.5 s, so they overlap into a chord; the bell at 0.4 s
        // takes the next place in the rhythm.
        s.Pluck(0.1f * static_cast<float>(i), 0.5f, Hz(run[i]), 0.4f);
    }
    s.Bell(0.4f, 0.8f, Hz(G5) * 2.0f, 0.3f);
    s.Tone({.at = 0.4f,
            .dur = 0.8f,
            .from = Hz(G4),
            .amp = 0.15f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.03f, .decay = 2, .release = 0.3f}});
    return s.Build("LevelClear", 0.65f);
}

// ---- noises ----------------------------------------------------------------------------------------

std::shared_ptr<AudioClip> Vacuum() { // a motor spinning up and down under a rush of air
    ClipSynth s(2.5f, 22);
    // Air and motor both span the whole clip with long fades, which is what suggests spinning up
    // and down. The motor's fade-in is slightly slower, so the air is heard first.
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

std::shared_ptr<AudioClip> BombExplode() { // a boom: falling rumble of noise over a sub drop
    ClipSynth s(1.2f, 23);
    // Closing the cutoff from 3500 to 120 turns the first crack into a distant rumble. The noise
    // outlasts the sub tone by 0.2 s, leaving a tail, and the 0.8 peak below is the loudest in
    // this file.
    s.Noise({.dur = 1.2f,
             .amp = 0.8f,
             .cutoffFrom = 3500,
             .cutoffTo = 120,
             .env = {.attack = 0.004f, .decay = 3.5f, .release = 0.3f}});
    s.Tone({.dur = 1.0f,
            .from = 75,
            .to = 32,
            .amp = 0.8f,
            .env = {.attack = 0.004f, .decay = 3.0f, .release = 0.3f}});
    return s.Build("bomb_explode", 0.8f);
}

std::shared_ptr<AudioClip> MergeRemove() { // a downward whoosh as pieces are cleared
    ClipSynth s(0.4f, 24);
    // The downward sweep of the cutoff makes the whoosh, the reverse of the bottle's rising one.
    s.Noise({.dur = 0.38f,
             .amp = 0.5f,
             .cutoffFrom = 2600,
             .cutoffTo = 300,
             .env = {.attack = 0.03f, .release = 0.2f}});
    s.Tone({.dur = 0.35f, .from = 600, .to = 200, .amp = 0.25f, .env = {.attack = 0.02f, .release = 0.15f}});
    return s.Build("merge_remove", 0.55f);
}

std::shared_ptr<AudioClip> ToiletFlush() { // a swirl of water with a gurgle
    ClipSynth s(1.6f, 25);
    s.Noise({.dur = 0.8f,
             .amp = 0.5f,
             .cutoffFrom = 700,
             .cutoffTo = 2200,
             .env = {.attack = 0.1f, .release = 0.2f},
             .pulseHz = 7,
             .pulseDepth = 0.5f});
    // Takes over from the first noise at 0.6 s with the same cutoff, 2200, where the first one's
    // sweep ends. The 0.2 s overlap equals the first one's release, so one fades as the other
    // swells. Move the start, the overlap and the release together.
    s.Noise({.at = 0.6f,
             .dur = 1.0f,
             .amp = 0.5f,
             .cutoffFrom = 2200,
             .cutoffTo = 350,
             .env = {.attack = 0.15f, .release = 0.5f},
             .pulseHz = 5,
             .pulseDepth = 0.6f});
    // A vibrato of 200 cents, a whole tone, at 11 Hz makes the pitch bubble; a small depth would
    // sound like a steady hum.
    s.Tone({.at = 0.5f,
            .dur = 1.0f,
            .from = 260,
            .to = 180,
            .amp = 0.12f,
            .env = {.attack = 0.1f, .release = 0.4f},
            .vibratoHz = 11,
            .vibratoCents = 200});
    return s.Build("toilet_flush", 0.55f);
}

// ---- loops -------------------------------------------------------------------------------------------
// A loop must repeat without a seam: every tone completes whole cycles and every pulse whole periods
// over the loop, and nothing rings past the end, so the last sample leads smoothly into the first.

std::shared_ptr<AudioClip> Ventilator() { // fan hum with the soft chop of the blades
    ClipSynth s(2.0f, 26);
    // Over 2 s the 12 Hz pulse completes 24 periods. Attack and release are zero because a fade
    // would be heard as a dip at each repeat, and the cutoff stays put because a sweep would jump
    // back at the seam.
    s.Noise({.dur = 2.0f,
             .amp = 0.45f,
             .cutoffFrom = 900,
             .env = {.attack = 0, .release = 0},
             .pulseHz = 12,
             .pulseDepth = 1.0f});
    // Whole cycles over the loop: 100 x 2 = 200 here and 400 for the tone below. A length of 2.005
    // s would leave the lower tone half a cycle short and click at the seam.
    s.Tone({.dur = 2.0f, .from = 100, .amp = 0.15f, .env = {.attack = 0, .release = 0}});
    s.Tone({.dur = 2.0f, .from = 200, .amp = 0.07f, .env = {.attack = 0, .release = 0}});
    return s.Build("ventilator", 0.45f);
}

std::shared_ptr<AudioClip> SkateboardRolling() { // low rumble with the clack of wheels over seams
    ClipSynth s(2.0f, 27);
    // The rumble pulses 4 x 2 = 8 times and the 55 Hz tone below makes 110 cycles, so both meet
    // the loop rule. A new length or rate must keep these products whole.
    s.Noise({.dur = 2.0f,
             .amp = 0.5f,
             .cutoffFrom = 450,
             .env = {.attack = 0, .release = 0},
             .pulseHz = 4,
             .pulseDepth = 1.0f});
    s.Tone({.dur = 2.0f, .from = 55, .amp = 0.3f, .env = {.attack = 0, .release = 0}});
    for (int clack = 0; clack < 4; ++clack) {
        // Clacks fall at 0.25, 0.75, 1.25 and 1.75 s. The quarter-second offset keeps them off the
        // seam, and the wait from the last to the first of the next pass is again 0.5 s, so the
        // rhythm carries on.
        s.Noise({.at = 0.5f * static_cast<float>(clack) + 0.25f,
                 .dur = 0.03f,
                 .amp = 0.25f,
                 .cutoffFrom = 2000,
                 .env = {.attack = 0.002f, .release = 0.02f}});
    }
    return s.Build("skateboard_rolling", 0.5f);
}

// Notes in semitones from A4, at the pitch of the pad; MusicLoop derives the bass and the mallet
// notes from them by whole octaves.
struct Chord {
    int root, third, fifth;
};

// A soft pad of chords with a bass and a mallet line; beats of `beat` seconds, four chords of
// `beatsPerChord`.
std::shared_ptr<AudioClip> MusicLoop(const char* name, std::array<Chord, 4> chords, int beatsPerChord,
                                     float beat, std::array<int, 8> pattern, bool bells) {
    const float chordLength = beat * static_cast<float>(beatsPerChord);
    const float length = chordLength * 4.0f;
    ClipSynth s(length);
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const float at = chordLength * static_cast<float>(c);
        const bool last = c + 1 == chords.size();
        // Pads overlap into the next chord, except the last, which ends with the loop.
        const float dur = last ? chordLength : chordLength + 0.3f;
        for (int note : {chords[c].root, chords[c].third, chords[c].fifth}) {
            // The pads fade in and out, so they meet the seam near silence and need no whole
            // number of cycles, unlike the steady tones of the fan and skateboard.
            s.Tone({.at = at,
                    .dur = dur,
                    .from = Hz(note),
                    .amp = 0.1f,
                    .wave = EWave::Triangle,
                    .env = {.attack = 0.4f, .release = 0.6f},
                    .vibratoHz = 4.5f,
                    .vibratoCents = 4});
        }
        // Bass an octave under the root, struck once as the chord begins. The cap by chordLength
        // keeps it inside its own chord, and so inside the loop, if the chords get shorter than
        // 1.2 s.
        s.Pluck(at, std::min(chordLength, 1.2f), Hz(chords[c].root - 12), 0.3f);
        // The chord one octave up, with the root two octaves up as the fourth choice. For F3, A3,
        // C4 that gives F4, A4, C5 and F5.
        const std::array<int, 4> tones{chords[c].root + 12, chords[c].third + 12, chords[c].fifth + 12,
                                       chords[c].root + 24};
        // The eight steps divide the chord evenly whatever its beat count: 0.25 s in the hub
        // music, 0.3 s in the puzzle music.
        const float step = chordLength / static_cast<float>(pattern.size());
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] < 0) {
                continue;
            }
            const float noteAt = at + step * static_cast<float>(i);
            // Trims notes near the end so that nothing rings past the loop. The last hub bell
            // starts at 7.25 s of 8 and gets 0.75 s instead of 0.9; the last puzzle pluck starts
            // at 9.3 s of 9.6 and gets 0.3 s instead of 0.5.
            const float noteDur = std::min(bells ? 0.9f : 0.5f, length - noteAt);
            const float freq = Hz(tones[static_cast<std::size_t>(pattern[i])]);
            if (bells) {
                s.Bell(noteAt, noteDur, freq, 0.08f);
            } else {
                s.Pluck(noteAt, noteDur, freq, 0.12f);
            }
        }
    }
    return s.Build(name, 0.45f);
}

std::shared_ptr<AudioClip> MusicHub() { // calm: C, Am, F, G at 90 beats a minute, bells on top
    // Three beats of 2/3 s make a 2 s chord. Over C the pattern plays C5, G5, E5 and C6, then
    // rests for two steps. The three opening braces are the array, the storage inside it and the
    // first chord.
    return MusicLoop("music_hub", {{{C4, E4, G4}, {A3, C4, E4}, {F3, A3, C4}, {G3, B3, D4}}}, 3, 2.0f / 3.0f,
                     {0, -1, 2, -1, 1, 3, -1, -1}, true);
}

std::shared_ptr<AudioClip> MusicPuzzle() { // lighter: F, G, Em, Am at 100 beats a minute, a marimba line
    // Four beats of 0.6 s make a 2.4 s chord, and the pattern has no rests. Over F it plays F4,
    // A4, C5, A4, F5, C5, A4, C5.
    return MusicLoop("music_puzzle", {{{F3, A3, C4}, {G3, B3, D4}, {E3, G3, B3}, {A3, C4, E4}}}, 4, 0.6f,
                     {0, 1, 2, 1, 3, 2, 1, 2}, false);
}

} // namespace

// ---- the table ---------------------------------------------------------------------------------------

const std::vector<SoundRecipe>& SynthesisedSounds::All() {
    // Built once, on the first call, and constant afterwards, so references and pointers into it
    // stay good while the program runs normally. Building it stores function addresses and
    // synthesises nothing. A new recipe needs a row here to be found, with the same name as its
    // Build call, and the loop flag set only if it follows the seam rules above.
    static const std::vector<SoundRecipe> recipes = {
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
        {"merge_pop", "bubbly double pop (pieces merge)", false, MergePop},
        {"merge_touch", "soft falling drop (touch down)", false, MergeTouch},
        {"merge_end", "long wobbling slide down (game over)", false, MergeEnd},
        {"merge_win", "short square-wave fanfare", false, MergeWin},
        {"merge_button", "round button tap", false, MergeButton},
        {"merge_remove", "downward whoosh", false, MergeRemove},
        {"LevelClear", "bouncy arpeggio up to a bell (puzzle level won)", false, LevelClear},
        {"DragStart", "quick bloop (item grabbed)", false, DragStart},
        {"toilet_flush", "swirl of water with a gurgle", false, ToiletFlush},
        {"music_hub", "calm pad, bass and bells, C Am F G", true, MusicHub},
    };
    return recipes;
}

const SoundRecipe* SynthesisedSounds::Find(std::string_view name) {
    const auto& all = All();
    // Compares exact names, capitals included: "LevelClear" is found and "levelclear" is not. If a
    // name stood twice, the earlier row would win.
    auto it = std::find_if(all.begin(), all.end(), [&](const SoundRecipe& r) { return r.name == name; });
    return it == all.end() ? nullptr : &*it;
}

std::shared_ptr<AudioClip> SynthesisedSounds::Make(std::string_view name) {
    const SoundRecipe* recipe = Find(name);
    // Synthesises afresh on every call and keeps nothing, so a caller that plays a sound often
    // should hold on to the clip.
    return recipe ? recipe->make() : nullptr;
}

} // namespace engine
