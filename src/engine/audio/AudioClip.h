#pragma once
// AudioClip: a named piece of sound as float PCM (interleaved, 1 or 2 channels), plus the mixer data
// made from it for the open device. Clips are assets shared by every source that plays them.
#include "engine/audio/Audio.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The clip's samples converted to the device format at one pitch; what a mixer channel plays.
struct MixerData {
    std::vector<unsigned char> bytes; // whole frames in the device's sample format and channel count
    int generation = 0;               // the Audio::deviceGeneration it was made for
};

class AudioClip {
public:
    /// A clip of interleaved samples in [-1, 1]. channels is 1 or 2; sampleRate in Hz.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);

    /// Reads a .wav file (any device state) or an .ogg file (needs the open device to decode).
    /// Returns nullptr and logs a warning when the file can't be read.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path, std::string name);

    /// The name games find it by ("door_knock").
    const std::string& name() const { return name_; }
    /// Interleaved samples in [-1, 1].
    const std::vector<float>& samples() const { return samples_; }
    /// Sample frames per second.
    int sampleRate() const { return sampleRate_; }
    /// 1 (mono) or 2 (stereo).
    int channels() const { return channels_; }
    /// Sample frames (one sample per channel each).
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    /// Duration in seconds at pitch 1.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }

    /// The mixer data at a pitch (pitch 2 plays twice as fast and an octave up), or nullptr when no
    /// device is open. Made on first use per device and pitch, then cached; pitches are rounded to 1/100.
    std::shared_ptr<const MixerData> MixerDataAt(float pitch) const;
    /// Makes the mixer data at pitch 1 for that device ahead of the first play, so the play costs
    /// nothing. May run on a worker thread while no other thread holds the clip; logs nothing (a failed
    /// conversion is retried, and reported, by the first play).
    void PrepareMixerData(const DeviceFormat& device) const;

private:
    std::shared_ptr<const MixerData> MixerDataFor(float pitch, const DeviceFormat& device, bool report) const;

    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    int channels_;
    mutable std::map<int, std::shared_ptr<const MixerData>> mixerCache_; // key: pitch in hundredths
};

} // namespace engine
