#pragma once
// ChordLoop: background music as a seamless loop: a soft pad over four chords, a plucked bass note on each
// chord and a mallet or bell line picked from the chord's tones. Games describe their tune with a def and
// get a clip that repeats without a seam (nothing rings past the end, the last pad ends with the loop).
#include "engine/audio/AudioClip.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

/// Three notes of a chord, in semitones from A4 (engine::notes).
struct Chord {
    int root;
    int third;
    int fifth;
};

/// A tune of four chords. Every pattern step picks a tone of the current chord, an octave up: 0 root,
/// 1 third, 2 fifth, 3 root two octaves up; -1 rests.
struct ChordLoopDef {
    std::array<Chord, 4> chords{};
    int beatsPerChord = 4;
    float beat = 0.5f;            // seconds per beat
    std::array<int, 8> pattern{}; // steps spread evenly over each chord
    bool bells = false;           // bells for the line; false plays a marimba-like pluck
};

class ChordLoop {
public:
    /// The loop's clip: four chords of beatsPerChord × beat seconds each.
    static std::shared_ptr<AudioClip> Make(std::string name, const ChordLoopDef& def);
};

} // namespace engine
