#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr float EDGE_FADE_SECONDS = 0.004f;

float Smooth(float x) {
    const float s = std::sin(0.5f * std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f));
    return s * s;
}

// The attack and release shapes; callers apply the decay incrementally.
float EdgesAt(const Envelope& env, float t, float dur) {
    const float rise = t < env.attack ? Smooth(t / env.attack) : 1.0f;
    const float fall = dur - t < env.release ? Smooth((dur - t) / env.release) : 1.0f;
    return rise * fall;
}

float PulseAt(float hz, float depth, float t) {
    if (hz <= 0.0f || depth <= 0.0f) {
        return 1.0f;
    }
    const float s = std::sin(std::numbers::pi_v<float> * hz * t);
    return 1.0f - depth + depth * s * s;
}

constexpr int MAX_HARMONIC = 11;

// The partial sum of a wave's harmonics 1..maxHarmonic at a phase.
float HarmonicSum(EWave wave, float phase, int maxHarmonic) {
    float sum = 0.0f;
    for (int k = 1; k <= maxHarmonic; ++k) {
        const auto fk = static_cast<float>(k);
        if (wave == EWave::Saw) {
            sum += std::sin(fk * phase) / fk;
        } else if (k % 2 == 1) {
            sum += wave == EWave::Square
                       ? std::sin(fk * phase) / fk
                       : ((k / 2) % 2 == 0 ? 1.0f : -1.0f) * std::sin(fk * phase) / (fk * fk);
        }
    }
    switch (wave) {
    case EWave::Triangle:
        return sum * 8.0f / (std::numbers::pi_v<float> * std::numbers::pi_v<float>);
    case EWave::Square:
        return sum * 4.0f / std::numbers::pi_v<float> * 0.7f; // squares sound louder than their peak
    default:
        return sum * 2.0f / std::numbers::pi_v<float> * 0.7f;
    }
}

// One cycle of each wave (all harmonics up to MAX_HARMONIC), so a sample costs a table read rather than
// up to 11 sines; the interpolation error is far below what 16-bit output can resolve.
constexpr std::size_t TABLE_SIZE = 4096;
// Never destroyed: a clip still being made on a worker while the program exits reads it to the end.
const std::vector<float>& WaveTable(EWave wave) {
    static const auto* tables = [] {
        auto* t = new std::array<std::vector<float>, 4>;
        for (EWave w : {EWave::Sine, EWave::Triangle, EWave::Square, EWave::Saw}) {
            auto& table = (*t)[static_cast<std::size_t>(w)];
            table.resize(TABLE_SIZE + 1);
            for (std::size_t i = 0; i <= TABLE_SIZE; ++i) {
                const float phase = TWO_PI * static_cast<float>(i) / TABLE_SIZE;
                table[i] = w == EWave::Sine ? std::sin(phase) : HarmonicSum(w, phase, MAX_HARMONIC);
            }
        }
        return t;
    }();
    return (*tables)[static_cast<std::size_t>(wave)];
}

// Harmonics stop below the Nyquist limit, so glides up never fold back as hiss.
float WaveAt(EWave wave, float phase, float freq) {
    const int maxHarmonic =
        std::max(1, static_cast<int>(0.45f * ClipSynth::SAMPLE_RATE / std::max(freq, 1.0f)));
    if (wave != EWave::Sine && maxHarmonic < MAX_HARMONIC) {
        return HarmonicSum(wave, phase, maxHarmonic);
    }
    const auto& table = WaveTable(wave);
    const float x = phase / TWO_PI * TABLE_SIZE; // phase is kept in [0, 2π)
    const auto i = std::min(static_cast<std::size_t>(x), TABLE_SIZE - 1);
    const float f = x - static_cast<float>(i);
    return table[i] + f * (table[i + 1] - table[i]);
}

std::size_t ToIndex(float seconds) {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * ClipSynth::SAMPLE_RATE);
}
} // namespace

float NoteHz(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

ClipSynth::ClipSynth(float seconds, std::uint32_t seed)
    : samples_(ToIndex(seconds), 0.0f), noiseState_(seed | 1u) {}

ClipSynth& ClipSynth::Tone(const ToneDef& def) {
    const std::size_t begin = ToIndex(def.at);
    const std::size_t end = std::min(samples_.size(), begin + ToIndex(def.dur));
    const float to = def.to > 0.0f ? def.to : def.from;
    // An exponential glide is a constant factor per sample.
    const double glideStep = std::pow(static_cast<double>(to / def.from), 1.0 / (def.dur * SAMPLE_RATE));
    double glide = def.from;
    float phase = 0.0f;
    float vibrato = 1.0f;
    const float decayStep = std::exp(-def.env.decay / SAMPLE_RATE);
    float decay = 1.0f;
    for (std::size_t i = begin; i < end; ++i, glide *= glideStep, decay *= decayStep) {
        const float t = static_cast<float>(i - begin) / SAMPLE_RATE;
        auto freq = static_cast<float>(glide);
        if (def.vibratoHz > 0.0f) {
            // A wobble of a few hertz changes little within 16 samples.
            if ((i - begin) % 16 == 0) {
                vibrato = std::exp2(def.vibratoCents / 1200.0f * std::sin(TWO_PI * def.vibratoHz * t));
            }
            freq *= vibrato;
        }
        samples_[i] += def.amp * decay * EdgesAt(def.env, t, def.dur) *
                       PulseAt(def.pulseHz, def.pulseDepth, t) * WaveAt(def.wave, phase, freq);
        // Whole turns drop out: every harmonic repeats each turn, so nothing audible changes.
        phase += TWO_PI * freq / SAMPLE_RATE;
        if (phase >= TWO_PI) {
            phase -= TWO_PI;
        }
    }
    return *this;
}

ClipSynth& ClipSynth::Bell(float at, float dur, float freq, float amp) {
    struct Partial {
        float ratio, amp, decay;
    };
    static constexpr Partial PARTIALS[] = {
        {1.0f, 1.0f, 3.0f}, {2.0f, 0.45f, 5.0f}, {2.76f, 0.3f, 7.0f}, {5.4f, 0.12f, 11.0f}};
    for (const auto& p : PARTIALS) {
        Tone({.at = at,
              .dur = dur,
              .from = freq * p.ratio,
              .amp = amp * p.amp,
              .env = {.attack = 0.003f, .decay = p.decay, .release = 0.05f}});
    }
    return *this;
}

ClipSynth& ClipSynth::Chord(ToneDef def, std::initializer_list<int> notes) {
    for (int note : notes) {
        def.from = NoteHz(note);
        Tone(def);
    }
    return *this;
}

ClipSynth& ClipSynth::Pluck(float at, float dur, float freq, float amp) {
    Tone({.at = at,
          .dur = dur,
          .from = freq,
          .amp = amp,
          .env = {.attack = 0.004f, .decay = 6.0f, .release = 0.04f}});
    Tone({.at = at,
          .dur = dur,
          .from = freq * 4.0f,
          .amp = amp * 0.25f,
          .env = {.attack = 0.002f, .decay = 25.0f, .release = 0.02f}});
    return *this;
}

ClipSynth& ClipSynth::Noise(const NoiseDef& def) {
    const std::size_t begin = ToIndex(def.at);
    const std::size_t end = std::min(samples_.size(), begin + ToIndex(def.dur));
    const float to = def.cutoffTo > 0.0f ? def.cutoffTo : def.cutoffFrom;
    float low = 0.0f;
    float a = 0.0f;
    const float decayStep = std::exp(-def.env.decay / SAMPLE_RATE);
    float decay = 1.0f;
    for (std::size_t i = begin; i < end; ++i, decay *= decayStep) {
        const float t = static_cast<float>(i - begin) / SAMPLE_RATE;
        // xorshift: cheap, and the same seed gives the same clip on every machine.
        noiseState_ ^= noiseState_ << 13;
        noiseState_ ^= noiseState_ >> 17;
        noiseState_ ^= noiseState_ << 5;
        const float white = static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
        // A cutoff sweep is slow: refreshing the filter every 32 samples is smooth enough.
        if ((i - begin) % 32 == 0) {
            const float cutoff = def.cutoffFrom + (to - def.cutoffFrom) * (t / def.dur);
            a = 1.0f - std::exp(-TWO_PI * cutoff / SAMPLE_RATE);
        }
        low += a * (white - low);
        const float filtered = def.highpass ? white - low : low;
        samples_[i] += def.amp * decay * EdgesAt(def.env, t, def.dur) *
                       PulseAt(def.pulseHz, def.pulseDepth, t) * filtered;
    }
    return *this;
}

std::shared_ptr<AudioClip> ClipSynth::Build(std::string name, float peak) {
    float loudest = 0.0f;
    for (float s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    const float gain = loudest > 0.0f ? std::min(peak, 0.98f) / loudest : 0.0f;
    const std::size_t fade = std::min(samples_.size() / 2, ToIndex(EDGE_FADE_SECONDS));
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        float edge = 1.0f;
        if (i < fade) {
            edge = Smooth(static_cast<float>(i) / static_cast<float>(fade));
        } else if (i >= samples_.size() - fade) {
            edge = Smooth(static_cast<float>(samples_.size() - 1 - i) / static_cast<float>(fade));
        }
        samples_[i] *= gain * edge;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples_), SAMPLE_RATE, 1);
}

} // namespace engine
