#pragma once
// AudioManager: the puzzle's sound and music switches ("isSoundEnabled" / "isMusicEnabled", stored
// inverted: 0 or missing means on) and its sound effects.
#include "blockpuzzle/Singleton.h"

#include "engine/core/Sink.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace blockpuzzle {

class AudioManager : public Singleton<AudioManager> {
public:
    /// Raised with the new state when sound is switched, and with false when a manager starts muted.
    static engine::Sink<bool> OnSoundStatusChangedEvent();
    /// Raised with the new state when music is switched, and with false when a manager starts muted.
    static engine::Sink<bool> OnMusicStatusChangedEvent();
    /// Drops every subscriber of both switch events, owned or not (the puzzle's reset).
    static void ClearEvents();
    static constexpr const char* SOUND_KEY = "isSoundEnabled";
    static constexpr const char* MUSIC_KEY = "isMusicEnabled";

    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    engine::Ref<engine::AudioSource> audioSource;
    std::string clickSound = "puzzle_click";
    std::string gameOverSound = "puzzle_game_over";

    void OnEnable() override;
    void initAudioStatus();
    void ToggleSoundStatus();
    void ToggleMusicStatus();
    /// Plays a synthesised clip by name once, when sound is on.
    void PlaySound(const std::string& clip);
    void PlayButtonClickSound();
    void PlayGameOverSound();
    /// The click of the scene's manager, if there is one.
    static void PlayButtonClick();
};

} // namespace blockpuzzle
