#include "engine/audio/AudioVoice.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The mixer steps a fade once per device buffer (1024 frames, about 23 ms): 25 ms gives one softened
// buffer between full level and silence instead of a hard cut.
constexpr int STOP_FADE_MS = 25;

int ToMixerVolume(float gain) {
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// The pan in whole steps of the mixer's 0-255 scale, so unchanged positions cost no mixer call.
int PanStep(float pan) {
    return static_cast<int>(std::lround(std::clamp(pan, -1.0f, 1.0f) * 255.0f));
}

void ApplyPan(int channel, int step) {
    // Constant power would dip the centre; a linear cut of the far side keeps centred sounds at full level.
    const float p = static_cast<float>(step) / 255.0f;
    const auto left = static_cast<Uint8>(std::lround(255.0f * (1.0f - std::max(0.0f, p))));
    const auto right = static_cast<Uint8>(std::lround(255.0f * (1.0f - std::max(0.0f, -p))));
    Mix_SetPanning(channel, left, right); // 255, 255 removes the effect
}
} // namespace

AudioVoice::AudioVoice() = default;
AudioVoice::~AudioVoice() {
    ReleaseChannel(true);
}

void AudioVoice::Play(std::shared_ptr<const AudioClip> clip, bool loop, float pitch, float delay) {
    ReleaseChannel(true);
    if (!clip || clip->frames() == 0) {
        active_ = false;
        time_ = 0.0f;
        return;
    }
    clip_ = std::move(clip);
    data_.reset();
    loop_ = loop;
    pitch_ = std::clamp(pitch, 0.1f, 4.0f);
    delay_ = std::max(0.0f, delay);
    time_ = 0.0f;
    active_ = true;
    paused_ = false;
    held_ = Application::isPaused();
    if (delay_ <= 0.0f && !held_) {
        StartChannel();
    }
}

void AudioVoice::Stop() {
    ReleaseChannel(true);
    active_ = false;
    paused_ = false;
    time_ = 0.0f;
    delay_ = 0.0f;
}

void AudioVoice::SetPaused(bool paused) {
    paused_ = paused;
    ApplyHoldState();
}

void AudioVoice::SetHeld(bool held) {
    held_ = held;
    ApplyHoldState();
}

void AudioVoice::SetMix(float gain, float pan) {
    gain_ = gain;
    pan_ = pan;
    if (!HasChannel()) {
        return;
    }
    const int volume = ToMixerVolume(gain);
    if (volume != volume_) {
        volume_ = volume;
        Mix_Volume(channel_, volume);
    }
    if (PanStep(pan) != panStep_) {
        panStep_ = PanStep(pan);
        ApplyPan(channel_, panStep_);
    }
}

void AudioVoice::Advance(float dt) {
    if (!active_ || paused_ || held_ || dt <= 0.0f) {
        return;
    }
    if (delay_ > 0.0f) {
        delay_ -= dt;
        if (delay_ > 0.0f) {
            return;
        }
        dt = -delay_; // the part of the frame after the delay ran out
        delay_ = 0.0f;
        StartChannel();
    }
    time_ += dt * pitch_;
    const float length = clip_->length();
    if (time_ < length) {
        return;
    }
    if (loop_) {
        time_ = std::fmod(time_, length);
        return;
    }
    // The mixer is at the end too (it runs ahead of the frame clock); halting keeps the two in step.
    ReleaseChannel(false);
    active_ = false;
    time_ = 0.0f;
}

bool AudioVoice::HasChannel() const {
    return channel_ >= 0 && chunk_ && Audio::IsOpen() && generation_ == Audio::deviceGeneration() &&
           Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == chunk_.get();
}

void AudioVoice::StartChannel() {
    if (!Audio::IsOpen() || !clip_) {
        return;
    }
    if (!data_ || data_->generation != Audio::deviceGeneration()) {
        data_ = clip_->MixerDataAt(pitch_);
    }
    if (!data_) {
        return;
    }
    const int channel = Audio::FindFreeChannel();
    if (channel < 0) {
        return; // every channel busy: this one is heard as silence, its clock still runs
    }
    if (loop_) {
        time_ = 0.0f; // a mixer loop restarts from the chunk's first byte, so a loop starts at its beginning
    }
    const std::size_t frameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(Audio::sampleFormat()) / 8 * Audio::channelCount());
    const double offsetFrames = std::floor(static_cast<double>(time_) / pitch_ * Audio::frequency());
    const std::size_t offset =
        std::min(data_->bytes.size(), static_cast<std::size_t>(offsetFrames) * frameBytes);
    if (offset >= data_->bytes.size()) {
        return;
    }
    auto chunk = std::make_unique<Mix_Chunk>();
    chunk->allocated = 0; // the bytes belong to data_, never to the mixer
    chunk->abuf = const_cast<Uint8*>(data_->bytes.data() + offset);
    chunk->alen = static_cast<Uint32>(data_->bytes.size() - offset);
    chunk->volume = MIX_MAX_VOLUME;
    // Volume and pan go on before the first sample is mixed.
    Mix_UnregisterAllEffects(channel);
    volume_ = ToMixerVolume(gain_);
    Mix_Volume(channel, volume_);
    panStep_ = PanStep(pan_);
    ApplyPan(channel, panStep_);
    if (Mix_PlayChannel(channel, chunk.get(), loop_ ? -1 : 0) < 0) {
        return;
    }
    chunk_ = std::move(chunk);
    channel_ = channel;
    generation_ = Audio::deviceGeneration();
}

void AudioVoice::ReleaseChannel(bool fade) {
    if (HasChannel()) {
        if (fade && Mix_Paused(channel_) == 0) {
            Mix_FadeOutChannel(channel_, STOP_FADE_MS);
            Audio::Retire(channel_, std::move(chunk_), data_);
        } else {
            Mix_HaltChannel(channel_);
        }
    }
    chunk_.reset();
    channel_ = -1;
}

void AudioVoice::ApplyHoldState() {
    if (!active_) {
        return;
    }
    const bool hold = paused_ || held_;
    if (HasChannel()) {
        if (hold) {
            Mix_Pause(channel_);
        } else {
            Mix_Resume(channel_);
        }
    } else if (!hold && delay_ <= 0.0f && channel_ < 0) {
        StartChannel(); // the sound was started while held, or found no channel: it joins the mixer now
    }
}

} // namespace engine
