#pragma once
// LevelNumberLabel: a label that names the level the player is on ("第 3 关" / "Level 3"), counted from 1,
// kept up to date while it is shown.
#include "engine/core/Component.h"

namespace bottle {

class LevelNumberLabel : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();

    int shown_ = -1;
};

} // namespace bottle
