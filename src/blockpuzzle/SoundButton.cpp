/*
 * Connects a switch to either the music or the sound setting, as isMusic selects. A press goes
 * through OnClick() to AudioManager, and the colour comes back through the status event to
 * Refresh(), so several switches for one setting can stay in step. The event is followed only
 * between OnEnable() and OnDisable().
 */
#include "blockpuzzle/SoundButton.h"

#include "blockpuzzle/AudioManager.h"
#include "blockpuzzle/InputManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace blockpuzzle {

void SoundButton::Start() {
    // wired_ keeps a repeated Start() from subscribing twice, which would toggle the setting twice
    // per press.
    if (engine::Button* button = btnSound.Get(); button != nullptr && !wired_) {
        wired_ = true;
        button->onClick.Subscribe(this, [this] { OnClick(); });
    }
}

void SoundButton::OnEnable() {
    // isMusic is read here to pick the event, so it must be set before the component is enabled;
    // MusicButton sets it in its constructor.
    const engine::Sink<bool> changed =
        isMusic ? AudioManager::OnMusicStatusChangedEvent() : AudioManager::OnSoundStatusChangedEvent();
    subscription_ = changed.Subscribe(this, [this](bool on) { Refresh(on); });
    // Catches up with changes made while the switch was disabled. Without a live manager the
    // colour stays as it is until the next event.
    if (const AudioManager* audio = AudioManager::Current()) {
        Refresh(isMusic ? audio->isMusicEnabled : audio->isSoundEnabled);
    }
}

void SoundButton::OnDisable() {
    subscription_.Disconnect();
}

void SoundButton::OnClick() {
    if (!InputManager::canInput(0.25f, true)) {
        return;
    }
    AudioManager* audio = AudioManager::Instance();
    // Requested before the toggle, while the old setting still holds.
    audio->PlayButtonClickSound();
    if (isMusic) {
        audio->ToggleMusicStatus();
    } else {
        audio->ToggleSoundStatus();
    }
}

void SoundButton::Refresh(bool on) {
    if (engine::Image* image = btnSoundImage.Get()) {
        image->color = on ? soundOnSprite : soundOffSprite;
    }
}

} // namespace blockpuzzle
