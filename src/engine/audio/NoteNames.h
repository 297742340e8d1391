#pragma once
// NoteNames: notes of the equal-tempered scale by name, as semitones from A4 (440 Hz), for recipes that
// write melodies and chords. NoteHz (ClipSynth.h) turns one into a frequency.

namespace engine::notes {

inline constexpr int E3 = -17, F3 = -16, G3 = -14, A3 = -12, B3 = -10;
inline constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2;
inline constexpr int C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14;
inline constexpr int C6 = 15, D6 = 17, E6 = 19, G6 = 22;

} // namespace engine::notes
