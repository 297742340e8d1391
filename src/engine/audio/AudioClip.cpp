#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Converts with SDL's audio stream (format, channel layout and rate, with its resampler). Empty on error.
std::vector<unsigned char> Convert(const void* data, std::size_t bytes, SDL_AudioFormat fromFormat,
                                   int fromChannels, int fromRate, SDL_AudioFormat toFormat, int toChannels,
                                   int toRate) {
    std::vector<unsigned char> out;
    SDL_AudioStream* stream = SDL_NewAudioStream(fromFormat, static_cast<Uint8>(fromChannels), fromRate,
                                                 toFormat, static_cast<Uint8>(toChannels), toRate);
    if (stream == nullptr) {
        return out;
    }
    // The resampler holds back the last few hundred frames even on flush; a tail of silence pushes the
    // real samples through, and the output is cut back to the converted length. The silence is written
    // as bytes of zero, which is silence in every signed and float format (all this file feeds it).
    const std::size_t fromFrameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(fromFormat) / 8 * fromChannels);
    const std::size_t toFrameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(toFormat) / 8 * toChannels);
    const std::vector<unsigned char> silence(fromRate == toRate ? 0 : 4096 * fromFrameBytes, 0);
    const auto frames = static_cast<double>(bytes / fromFrameBytes);
    const auto wanted = static_cast<std::size_t>(std::llround(frames * toRate / fromRate)) * toFrameBytes;
    if (SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) == 0 &&
        (silence.empty() ||
         SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size())) == 0) &&
        SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        out.resize(std::min(wanted, got > 0 ? static_cast<std::size_t>(got) : 0));
    }
    SDL_FreeAudioStream(stream);
    return out;
}

std::vector<float> ToFloatSamples(const std::vector<unsigned char>& bytes) {
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}
} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)) {}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path, std::string name) {
    const std::string ext = path.extension().string();
    if (ext == ".wav") {
        SDL_AudioSpec wavFormat{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.string().c_str(), &wavFormat, &buffer, &length) == nullptr) {
            Log::Warning("Audio: can't read '{}': {}", path.string(), SDL_GetError());
            return nullptr;
        }
        const int channels = std::min<int>(wavFormat.channels, 2);
        auto bytes = Convert(buffer, length, wavFormat.format, wavFormat.channels, wavFormat.freq,
                             AUDIO_F32SYS, channels, wavFormat.freq);
        SDL_FreeWAV(buffer);
        return std::make_shared<AudioClip>(std::move(name), ToFloatSamples(bytes), wavFormat.freq, channels);
    }
    // Other formats go through the mixer's decoders, which hand back data in the device format.
    if (!Audio::IsOpen()) {
        Log::Info("Audio: '{}' needs the sound device to decode; the built-in clip is used", path.string());
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (chunk == nullptr) {
        Log::Warning("Audio: can't read '{}': {}", path.string(), Mix_GetError());
        return nullptr;
    }
    const int channels = std::min(Audio::channelCount(), 2);
    auto bytes = Convert(chunk->abuf, chunk->alen, Audio::sampleFormat(), Audio::channelCount(),
                         Audio::frequency(), AUDIO_F32SYS, channels, Audio::frequency());
    Mix_FreeChunk(chunk);
    return std::make_shared<AudioClip>(std::move(name), ToFloatSamples(bytes), Audio::frequency(), channels);
}

std::shared_ptr<const MixerData> AudioClip::MixerDataAt(float pitch) const {
    return MixerDataFor(pitch, Audio::Format(), true);
}

void AudioClip::PrepareMixerData(const DeviceFormat& device) const {
    MixerDataFor(1.0f, device, false);
}

std::shared_ptr<const MixerData> AudioClip::MixerDataFor(float pitch, const DeviceFormat& device,
                                                         bool report) const {
    if (!device.open || samples_.empty()) {
        return nullptr;
    }
    const int key = std::clamp(static_cast<int>(std::lround(pitch * 100.0f)), 10, 400);
    const int generation = device.generation;
    auto it = mixerCache_.find(key);
    if (it != mixerCache_.end() && it->second->generation == generation) {
        return it->second;
    }
    // Bound the cache: random pitches make many keys. Entries still playing are shared and survive.
    if (mixerCache_.size() >= 12) {
        std::erase_if(mixerCache_,
                      [](const auto& entry) { return entry.first != 100 && entry.second.use_count() == 1; });
    }
    // Pitch by resampling: reading the clip as if recorded at rate × pitch speeds it up and raises it.
    const int fromRate = std::max(1, static_cast<int>(std::lround(sampleRate_ * (key / 100.0))));
    auto data = std::make_shared<MixerData>();
    data->generation = generation;
    data->bytes = Convert(samples_.data(), samples_.size() * sizeof(float), AUDIO_F32SYS, channels_, fromRate,
                          device.sampleFormat, device.channels, device.frequency);
    if (data->bytes.empty()) {
        if (report) {
            Log::Warning("Audio: can't convert clip '{}': {}", name_, SDL_GetError());
        }
        return nullptr;
    }
    mixerCache_[key] = data;
    return data;
}

} // namespace engine
