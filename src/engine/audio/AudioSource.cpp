/*
 * Turns a source's settings into gain and pan for its voices, and keeps a list of the sources that
 * have sound. Starting a sound mixes its voice first, then plays it, then calls Join to list the
 * source. Each Render phase MixAll walks that list, lets Mix advance the clocks and refresh the
 * levels, and afterwards prunes the sources that fell silent. listed_ must agree with the list, so
 * whatever removes a living source's id also clears the flag.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Holds ids rather than pointers, so an entry whose source is gone resolves to null and is pruned.
std::vector<ObjectId>& SoundingSources() {
    static std::vector<ObjectId> sources;
    return sources;
}
} // namespace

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
    // Only volume is clamped; the scale may lift the gain above 1. Volume 0.5 at scale 3 gives
    // 1.5, which the voice caps at full level, but distance fading below still starts from 1.5.
    float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * scale;
    float pan = 0.0f;
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend > 0.0f) {
        const SpatialMix spatial = AudioListener::MixAt(transform().position(), minDistance, maxDistance);
        // Blends between unpositioned and positioned gain. With blend 0.5 and a spatial gain of
        // 0.2 the factor is 0.5 + 0.5 × 0.2 = 0.6.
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
    // Comes before Play because the voice starts its channel with the gain and pan it last stored.
    ApplyMix(main_, 1.0f);
    main_.Play(clip, loop, pitch, delay);
    Join();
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
    Join();
}

void AudioSource::Stop() {
    main_.Stop();
    oneShots_.clear(); // each voice lets go of its channel as it is destroyed
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !CanPlay("PlayOneShot")) {
        return;
    }
    // The voice can't be copied or moved, so it lives on the heap and the vector moves only the
    // pointer. A negative scale counts as 0.
    OneShot shot{std::make_unique<AudioVoice>(), std::max(0.0f, volumeScale)};
    ApplyMix(*shot.voice, shot.scale);
    shot.voice->Play(std::move(oneShot), false, pitch);
    // A clip without frames is added as well; its voice never becomes active, so the next Mix
    // removes it.
    oneShots_.push_back(std::move(shot));
    Join();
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
    PlayerLoop::AddSystem(EPlayerLoopPhase::Render, "AudioSources", [] { MixAll(); });
    if (playOnAwake && clip) {
        Play();
    }
    // Lists a sound begun in Awake, which Join may have turned away because the source wasn't yet
    // active and enabled.
    Join();
}

void AudioSource::Start() {
    started_ = true;
}

void AudioSource::OnDisable() {
    Stop();
    // Clearing the entry and the flag together lets the source join again after it is re-enabled.
    std::erase(SoundingSources(), GetInstanceId());
    listed_ = false;
}

bool AudioSource::Silent() const {
    return !main_.isActive() && oneShots_.empty();
}

void AudioSource::Join() {
    // The flag keeps an id from being listed twice, which would advance the source's clocks twice
    // a frame.
    if (!listed_ && isActiveAndEnabled() && !Silent()) {
        listed_ = true;
        SoundingSources().push_back(GetInstanceId());
    }
}

void AudioSource::MixAll() {
    // A copy, so a source that starts playing during the pass joins next frame; kept between frames, so a
    // frame allocates nothing once the list has reached its size.
    static std::vector<ObjectId> ids;
    ids = SoundingSources();
    for (ObjectId id : ids) {
        auto* source = static_cast<AudioSource*>(Object::Resolve(id));
        // A source that hasn't started yet is skipped but stays listed, so its clocks stand still
        // until Start has run.
        if (source != nullptr && source->isActiveAndEnabled() && source->started_) {
            source->Mix();
        }
    }
    // Prunes the live list, not the copy, so sources that joined during the pass are kept. Paused
    // and delayed sounds are still active, so their sources stay.
    std::erase_if(SoundingSources(), [](ObjectId id) {
        auto* source = static_cast<AudioSource*>(Object::Resolve(id));
        if (source == nullptr) {
            return true;
        }
        if (source->Silent()) {
            source->listed_ = false;
            return true;
        }
        return false;
    });
}

void AudioSource::Mix() {
    const float dt = Time::unscaledDeltaTime();
    // Advancing first may end the sound or start a delayed one, so the mix after it reaches a
    // channel opened this frame.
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
    // The hold is a flag apart from the caller's pause, so a sound paused by Pause stays paused
    // when the application returns.
    main_.SetHeld(paused);
    for (auto& shot : oneShots_) {
        shot.voice->SetHeld(paused);
    }
}

} // namespace engine
