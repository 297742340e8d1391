#include "blockpuzzle/AudioManager.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/PlayerPrefs.h"

namespace blockpuzzle {

engine::Event<bool>& AudioManager::OnSoundStatusChangedEvent() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<bool>& AudioManager::OnMusicStatusChangedEvent() {
    static engine::Event<bool> event;
    return event;
}

void AudioManager::OnEnable() {
    initAudioStatus();
}

void AudioManager::initAudioStatus() {
    isSoundEnabled = engine::PlayerPrefs::GetInt(SOUND_KEY, 0) == 0;
    isMusicEnabled = engine::PlayerPrefs::GetInt(MUSIC_KEY, 0) == 0;
    if (!isSoundEnabled) {
        OnSoundStatusChangedEvent().Invoke(false);
    }
    if (!isMusicEnabled) {
        OnMusicStatusChangedEvent().Invoke(false);
    }
}

void AudioManager::ToggleSoundStatus() {
    isSoundEnabled = !isSoundEnabled;
    engine::PlayerPrefs::SetInt(SOUND_KEY, isSoundEnabled ? 0 : 1);
    OnSoundStatusChangedEvent().Invoke(isSoundEnabled);
}

void AudioManager::ToggleMusicStatus() {
    isMusicEnabled = !isMusicEnabled;
    engine::PlayerPrefs::SetInt(MUSIC_KEY, isMusicEnabled ? 0 : 1);
    OnMusicStatusChangedEvent().Invoke(isMusicEnabled);
}

void AudioManager::PlaySound(const std::string& clip) {
    if (!isSoundEnabled || clip.empty()) {
        return;
    }
    if (engine::AudioSource* source = audioSource.Get()) {
        if (auto sound = engine::AudioClipLibrary::Get(clip)) {
            source->PlayOneShot(sound);
        }
    }
}

void AudioManager::PlayButtonClickSound() {
    PlaySound(clickSound);
}

void AudioManager::PlayGameOverSound() {
    PlaySound(gameOverSound);
}

void AudioManager::PlayButtonClick() {
    if (AudioManager* audio = Current()) {
        audio->PlayButtonClickSound();
    }
}

} // namespace blockpuzzle
