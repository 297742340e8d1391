#pragma once
// SelectLanguage: the language window's controls. Choosing another language stores it and reloads the
// puzzle scene, because windows take their texts when they are built; the window is only reachable from
// the main window and the settings, where no game runs (a running game is saved per mode anyway).
#include "blockpuzzle/PuzzStrings.h"

#include "engine/core/Component.h"

namespace blockpuzzle {

class SelectLanguage : public engine::Component {
public:
    /// Stores the language and rebuilds the puzzle at its main window in it; the current language only
    /// closes the window.
    void OnLanguageButtonPressed(EPuzzLanguage language);
    void OnCloseButtonPressed();
};

} // namespace blockpuzzle
