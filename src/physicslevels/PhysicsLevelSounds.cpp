/*
 * Builds three short clips in code and lists them in the table that makes them known by name. Each
 * recipe function lays tones, noise, plucks or a bell on a ClipSynth timeline and ends in Build
 * with its own peak level. Recipes pairs each function with a name, a description and a flag. The
 * name in a table row and the one given to Build are written separately, so a rename has to change
 * both.
 */
#include "physicslevels/PhysicsLevelSounds.h"

#include "engine/audio/ClipSynth.h"

#include <array>

// Every recipe is a few calls on a ClipSynth; amplitudes are relative, Build scales to the peak.

namespace physicslevels {

namespace {
using namespace engine::synth;

std::shared_ptr<AudioClip> DragStart() { // a quick bloop as an item is grabbed
    ClipSynth s(0.1f, 18);
    s.Tone({.dur = 0.09f,
            .from = 300,
            .to = 620,
            .amp = 0.6f,
            .env = {.attack = 0.003f, .decay = 15, .release = 0.03f}});
    s.Noise({.dur = 0.008f, .amp = 0.2f, .cutoffFrom = 1200, .env = {.attack = 0.001f, .release = 0.004f}});
    return s.Build("DragStart", 0.5f);
}

std::shared_ptr<AudioClip> LevelClear() { // a bouncy arpeggio up to a bell
    ClipSynth s(1.2f);
    // The four notes start at 0, 0.1, 0.2 and 0.3, so the bell at 0.4 falls on the next beat of
    // the run.
    const std::array<int, 4> run{G4, B4, D5, G5};
    for (std::size_t i = 0; i < run.size(); ++i) {
        s.Pluck(0.1f * static_cast<float>(i), 0.5f, NoteHz(run[i]), 0.4f);
    }
    s.Bell(0.4f, 0.8f, NoteHz(G5) * 2.0f, 0.3f);
    // A soft held G under the bell: 0.4 + 0.8 = 1.2, exactly the length given to the synth.
    s.Tone({.at = 0.4f,
            .dur = 0.8f,
            .from = NoteHz(G4),
            .amp = 0.15f,
            .wave = EWave::Triangle,
            .env = {.attack = 0.03f, .decay = 2, .release = 0.3f}});
    return s.Build("LevelClear", 0.65f);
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
    // Starts at 0.6 while the first noise, which ends at 0.8, is in its 0.2 release, and takes up
    // the cutoff at the 2200 where that one arrives, so the two cross over as one swirl.
    s.Noise({.at = 0.6f,
             .dur = 1.0f,
             .amp = 0.5f,
             .cutoffFrom = 2200,
             .cutoffTo = 350,
             .env = {.attack = 0.15f, .release = 0.5f},
             .pulseHz = 5,
             .pulseDepth = 0.6f});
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

} // namespace

std::vector<engine::SoundRecipe> PhysicsLevelSounds::Recipes() {
    return {
        {"LevelClear", "bouncy arpeggio up to a bell (puzzle level won)", false, LevelClear},
        {"DragStart", "quick bloop (item grabbed)", false, DragStart},
        {"toilet_flush", "swirl of water with a gurgle", false, ToiletFlush},
    };
}

} // namespace physicslevels
