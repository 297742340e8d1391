/*
 * Renders four chords into one ClipSynth buffer: for each chord, three pad tones, a bass pluck and
 * a melody line stepped through the pattern, then a single Build that scales the sum. Times are
 * seconds from the loop's start, and each layer is trimmed to finish inside the buffer.
 */
#include "engine/audio/ChordLoop.h"

#include "engine/audio/ClipSynth.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AudioClip> ChordLoop::Make(std::string name, const ChordLoopDef& def) {
    const float chordLength = def.beat * static_cast<float>(def.beatsPerChord);
    const float length = chordLength * static_cast<float>(def.chords.size());
    ClipSynth s(length);
    for (std::size_t c = 0; c < def.chords.size(); ++c) {
        const Chord& chord = def.chords[c];
        const float at = chordLength * static_cast<float>(c);
        // With the default beat of 0.5 and 4 beats, chords start at 0, 2, 4 and 6 s; the first
        // three pads last 2.3 s and the last 2 s, ending at 8.
        const bool last = c + 1 == def.chords.size();
        // Pads overlap into the next chord, except the last, which ends with the loop.
        const float dur = last ? chordLength : chordLength + 0.3f;
        for (int note : {chord.root, chord.third, chord.fifth}) {
            s.Tone({.at = at,
                    .dur = dur,
                    .from = NoteHz(note),
                    .amp = 0.1f,
                    .wave = EWave::Triangle,
                    .env = {.attack = 0.4f, .release = 0.6f},
                    .vibratoHz = 4.5f,
                    .vibratoCents = 4});
        }
        s.Pluck(at, std::min(chordLength, 1.2f), NoteHz(chord.root - 12), 0.3f);
        const std::array<int, 4> tones{chord.root + 12, chord.third + 12, chord.fifth + 12, chord.root + 24};
        const float step = chordLength / static_cast<float>(def.pattern.size());
        for (std::size_t i = 0; i < def.pattern.size(); ++i) {
            if (def.pattern[i] < 0) {
                continue;
            }
            const float noteAt = at + step * static_cast<float>(i);
            // Capped at what is left of the loop, so the note's release fade completes before the
            // buffer ends: in an 8 s loop the step at 7.75 s gets 0.25 s.
            const float noteDur = std::min(def.bells ? 0.9f : 0.5f, length - noteAt);
            const float freq = NoteHz(tones[static_cast<std::size_t>(def.pattern[i])]);
            if (def.bells) {
                s.Bell(noteAt, noteDur, freq, 0.08f);
            } else {
                s.Pluck(noteAt, noteDur, freq, 0.12f);
            }
        }
    }
    return s.Build(std::move(name), 0.45f);
}

} // namespace engine
