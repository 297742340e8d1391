#pragma once
// PausedScreen: the pause window: continue, a new game in the same mode, or home (the game is saved).
#include "engine/core/Component.h"

namespace blockpuzzle {

class PausedScreen : public engine::Component {
public:
    void OnCloseButtonPressed();
    void OnResetButtonPressed();
    /// Saves the game in progress, leaves it and reloads the scene "puzz" at its main window.
    void OnHomeButtonPressed();
};

} // namespace blockpuzzle
