#pragma once
// BackgroundMusic: the puzzle's music loop, started 1.0 s after the scene starts when music is on, paused
// and resumed by the music switch.
#include "blockpuzzle/Singleton.h"

#include "engine/core/Event.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace blockpuzzle {

class BackgroundMusic : public Singleton<BackgroundMusic> {
public:
    std::string BGMusicMain = "music_puzzle";
    engine::Ref<engine::AudioSource> CurrentAudioSource;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartBGMusic();

private:
    void OnMusicStatusChanged(bool on);
    engine::ScopedConnection subscription_;
};

} // namespace blockpuzzle
