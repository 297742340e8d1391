#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

bool AudioSource::CanPlay(const char* what) const {
    // Awake may play: the object is active but OnEnable has not run yet.
    if (!enabled() || !gameObject().activeInHierarchy() || IsDestroyed()) {
        Log::Warning(
            "AudioSource.{} on '{}': can't play a disabled audio source; enable the source and activate "
            "its object before playing",
            what, gameObject().name());
        return false;
    }
    return true;
}

void AudioSource::ApplyMix(AudioVoice& voice, float scale) const {
    float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * scale;
    float pan = 0.0f;
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend > 0.0f) {
        const SpatialMix spatial = AudioListener::MixAt(transform().position(), minDistance, maxDistance);
        gain *= 1.0f - blend + blend * spatial.gain;
        pan = blend * spatial.pan;
    }
    voice.SetMix(gain, pan);
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay("Play")) {
        return;
    }
    ApplyMix(main_, 1.0f);
    main_.Play(clip, loop, pitch, delay);
}

void AudioSource::Pause() {
    main_.SetPaused(true);
    for (auto& shot : oneShots_) {
        shot.voice->SetPaused(true);
    }
}

void AudioSource::UnPause() {
    main_.SetPaused(false);
    for (auto& shot : oneShots_) {
        shot.voice->SetPaused(false);
    }
}

void AudioSource::Stop() {
    main_.Stop();
    oneShots_.clear(); // each voice lets go of its channel as it is destroyed
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !CanPlay("PlayOneShot")) {
        return;
    }
    OneShot shot{std::make_unique<AudioVoice>(), std::max(0.0f, volumeScale)};
    ApplyMix(*shot.voice, shot.scale);
    shot.voice->Play(std::move(oneShot), false, pitch);
    oneShots_.push_back(std::move(shot));
}

bool AudioSource::isPlaying() const {
    return main_.isPlaying() || std::any_of(oneShots_.begin(), oneShots_.end(),
                                            [](const OneShot& s) { return s.voice->isPlaying(); });
}

bool AudioSource::IsHeard() const {
    return main_.HasChannel() || std::any_of(oneShots_.begin(), oneShots_.end(),
                                             [](const OneShot& s) { return s.voice->HasChannel(); });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    main_.Advance(dt);
    if (main_.isActive()) {
        ApplyMix(main_, 1.0f);
    }
    for (auto& shot : oneShots_) {
        shot.voice->Advance(dt);
        ApplyMix(*shot.voice, shot.scale);
    }
    std::erase_if(oneShots_, [](const OneShot& s) { return !s.voice->isActive(); });
}

void AudioSource::OnApplicationPause(bool paused) {
    main_.SetHeld(paused);
    for (auto& shot : oneShots_) {
        shot.voice->SetHeld(paused);
    }
}

} // namespace engine
