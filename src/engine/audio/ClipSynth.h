#pragma once
// ClipSynth: builds a mono clip by adding tones and filtered noise, each shaped by an envelope with a
// smooth attack and release so that nothing clicks. Deterministic: noise comes from the synth's own
// seeded generator, never from engine::Random, so synthesising a clip leaves the game's draws alone.
#include "engine/audio/AudioClip.h"
#include "engine/audio/NoteNames.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Tone shapes; all but the sine are summed from a few harmonics, so none aliases.
enum class EWave { Sine, Triangle, Square, Saw };

/// Loudness over a sound's life: a smooth rise over attack, exponential decay (per second, 0 holds),
/// a smooth fall over the last release seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float release = 0.03f;
};

/// One tone: from `from` Hz gliding (exponentially) to `to` Hz, or steady when `to` is 0.
struct ToneDef {
    float at = 0.0f;     // start, seconds into the clip
    float dur = 0.1f;    // length in seconds
    float from = 440.0f; // Hz at the start
    float to = 0.0f;     // Hz at the end; 0 holds `from`
    float amp = 0.5f;    // relative level in the mix
    EWave wave = EWave::Sine;
    Envelope env{};
    float vibratoHz = 0.0f; // pitch wobble rate; 0 for none
    float vibratoCents = 0.0f;
    float pulseHz = 0.0f;    // loudness pulsing as sin²(π·pulseHz·t): silent at the tone's start
    float pulseDepth = 0.0f; // 0 no pulsing, 1 full
};

/// One noise burst through a one-pole filter whose cutoff moves linearly from cutoffFrom to cutoffTo.
struct NoiseDef {
    float at = 0.0f;            // start, seconds into the clip
    float dur = 0.1f;           // length in seconds
    float amp = 0.5f;           // relative level in the mix
    float cutoffFrom = 2000.0f; // Hz
    float cutoffTo = 0.0f;      // 0: steady at cutoffFrom
    bool highpass = false;      // keep what is above the cutoff instead of below
    Envelope env{};
    float pulseHz = 0.0f; // loudness pulsing, as for tones
    float pulseDepth = 0.0f;
};

class ClipSynth {
public:
    /// The rate of every synthesised clip; the mixer converts to the device's rate.
    static constexpr int SAMPLE_RATE = 44100;

    /// An empty clip of the given length; seed chooses the noise.
    explicit ClipSynth(float seconds, std::uint32_t seed = 1);

    /// Adds a tone to the mix.
    ClipSynth& Tone(const ToneDef& def);
    /// A struck-metal note: inharmonic partials that fade faster the higher they are.
    ClipSynth& Bell(float at, float dur, float freq, float amp);
    /// A mallet note (sine with a quickly fading fourth harmonic), for plucked melodies and marimbas.
    ClipSynth& Pluck(float at, float dur, float freq, float amp);
    /// The same tone on each note (semitones from A4) at once: def's `from` is replaced by each note's
    /// frequency, in the order given.
    ClipSynth& Chord(ToneDef def, std::initializer_list<int> notes);
    /// Adds a burst of filtered noise to the mix.
    ClipSynth& Noise(const NoiseDef& def);

    /// Scales the mix so its loudest sample is `peak` (below full scale), fades the first and last
    /// few milliseconds to zero, and hands out the clip. The synth is empty afterwards.
    std::shared_ptr<AudioClip> Build(std::string name, float peak = 0.7f);

    /// The mix so far (before Build's scaling).
    const std::vector<float>& samples() const { return samples_; }

private:
    std::vector<float> samples_;
    std::uint32_t noiseState_;
};

/// Frequency of a note by semitones from A4 (440 Hz): Note(3) is C5.
float NoteHz(int semitonesFromA4);

/// What a recipe file writes its sounds with, brought in by one `using namespace engine::synth;`: the
/// synthesiser and its clip, wave shapes, note frequencies and note names.
namespace synth {
using engine::AudioClip;
using engine::ClipSynth;
using engine::EWave;
using engine::NoteHz;
using namespace engine::notes;
} // namespace synth

} // namespace engine
