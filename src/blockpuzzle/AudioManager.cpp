/*
 * Keeps the sound and music switches in PlayerPrefs and announces changes through two program-wide
 * events. initAudioStatus loads both when the manager is enabled, the toggles flip, store and
 * raise, and PlaySound checks the sound switch before it looks a clip up.
 */
#include "blockpuzzle/AudioManager.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/PlayerPrefs.h"

namespace blockpuzzle {

namespace {

// Static so that a button may listen before the scene's manager exists; only the manager raises them.
engine::Event<bool>& SoundStatusChanged() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<bool>& MusicStatusChanged() {
    static engine::Event<bool> event;
    return event;
}

} // namespace

engine::Sink<bool> AudioManager::OnSoundStatusChangedEvent() {
    return SoundStatusChanged();
}

engine::Sink<bool> AudioManager::OnMusicStatusChangedEvent() {
    return MusicStatusChanged();
}

void AudioManager::ClearEvents() {
    SoundStatusChanged().Clear();
    MusicStatusChanged().Clear();
}

void AudioManager::OnEnable() {
    initAudioStatus();
}

void AudioManager::initAudioStatus() {
    // A missing key reads as 0, which means on; a stored 1 makes the comparison false, so off.
    isSoundEnabled = engine::PlayerPrefs::GetInt(SOUND_KEY, 0) == 0;
    isMusicEnabled = engine::PlayerPrefs::GetInt(MUSIC_KEY, 0) == 0;
    // Only an off state is raised here; a listener that subscribes later does not hear it and must
    // read the flag.
    if (!isSoundEnabled) {
        SoundStatusChanged().Invoke(false);
    }
    if (!isMusicEnabled) {
        MusicStatusChanged().Invoke(false);
    }
}

void AudioManager::ToggleSoundStatus() {
    isSoundEnabled = !isSoundEnabled;
    // Flag and stored value change before the event, so a listener reads the new state: from on,
    // the flag becomes false and 1 is stored.
    engine::PlayerPrefs::SetInt(SOUND_KEY, isSoundEnabled ? 0 : 1);
    SoundStatusChanged().Invoke(isSoundEnabled);
}

void AudioManager::ToggleMusicStatus() {
    isMusicEnabled = !isMusicEnabled;
    engine::PlayerPrefs::SetInt(MUSIC_KEY, isMusicEnabled ? 0 : 1);
    MusicStatusChanged().Invoke(isMusicEnabled);
}

void AudioManager::PlaySound(const std::string& clip) {
    if (!isSoundEnabled || clip.empty()) {
        return;
    }
    // A missing source or an unknown clip ends quietly with no sound.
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
