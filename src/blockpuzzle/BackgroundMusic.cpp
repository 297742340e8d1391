/*
 * Starts the looping music one second after Start and listens to the music switch while enabled.
 * The delayed call reads the manager's flag itself, so it does not depend on having heard the
 * event raised when a manager starts muted.
 */
#include "blockpuzzle/BackgroundMusic.h"

#include "blockpuzzle/AudioManager.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace blockpuzzle {

void BackgroundMusic::Awake() {
    // This override replaces the base version, so the base has to be called explicitly.
    Singleton::Awake();
    CurrentAudioSource = gameObject().GetComponent<engine::AudioSource>();
}

void BackgroundMusic::Start() {
    Invoke("StartBGMusic", 1.0f, [this] { StartBGMusic(); });
}

void BackgroundMusic::OnEnable() {
    subscription_ = AudioManager::OnMusicStatusChangedEvent().Subscribe(
        this, [this](bool on) { OnMusicStatusChanged(on); });
}

void BackgroundMusic::OnDisable() {
    subscription_.Disconnect();
}

void BackgroundMusic::StartBGMusic() {
    const AudioManager* audio = AudioManager::Current();
    engine::AudioSource* source = CurrentAudioSource.Get();
    // The state is checked when the delay ends, so music switched off within that second does not
    // start.
    if (audio == nullptr || !audio->isMusicEnabled || source == nullptr || source->isPlaying()) {
        return;
    }
    source->clip = engine::AudioClipLibrary::Get(BGMusicMain);
    source->loop = true;
    source->Play();
}

void BackgroundMusic::OnMusicStatusChanged(bool on) {
    engine::AudioSource* source = CurrentAudioSource.Get();
    if (source == nullptr) {
        return;
    }
    if (on && !source->isPlaying()) {
        source->Play();
    } else if (!on && source->isPlaying()) {
        source->Pause();
    }
}

} // namespace blockpuzzle
