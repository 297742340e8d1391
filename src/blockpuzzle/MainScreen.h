#pragma once
// MainScreen: the puzzle's main window: play, the options, and the way back to the hub.
#include "blockpuzzle/UIScreen.h"

namespace blockpuzzle {

class MainScreen : public UIScreen {
public:
    /// Pushes the window and sets the mode back to CLASSIC.
    void init() override;
    void OnPlayButtonPressed();
    /// Loads the hub (build index 0).
    void RetureMain();
};

} // namespace blockpuzzle
