#pragma once
// MuteController: keeps the audio manager's mute in step with the player's sound switch, from its first
// frame and on every change of the switch.
#include "engine/core/Component.h"

namespace bottle {

class MuteController : public engine::Component {
public:
    void Awake() override;
    void Start() override;

private:
    static void Apply();
};

} // namespace bottle
