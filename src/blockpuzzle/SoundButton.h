#pragma once
// SoundButton / MusicButton: the switches; each shows the on or off picture and toggles its setting.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <glm/vec4.hpp>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace blockpuzzle {

class SoundButton : public engine::Component {
public:
    /// True for the music switch, false for the sound switch.
    bool isMusic = false;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Image> btnSoundImage;
    glm::vec4 soundOnSprite{1.0f};
    glm::vec4 soundOffSprite{0.45f, 0.45f, 0.5f, 1.0f};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    /// The picture for the current state.
    void Refresh(bool on);

private:
    engine::ScopedConnection subscription_;
    bool wired_ = false;
};

/// The music switch: a SoundButton that follows the music setting.
class MusicButton : public SoundButton {
public:
    MusicButton() { isMusic = true; }
};

} // namespace blockpuzzle
