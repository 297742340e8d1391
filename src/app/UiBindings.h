#pragma once
// UiBindings: what the UI toolkit tells the runner. Text components give the tree dump its texts;
// a RectTransform under a canvas gives a click its screen rectangle; the event system's raycast (UI first,
// then 2D colliders) names the topmost object at the click's point.
//
// Layouts are brought up to date in the Input phase after the script runs, so a click in the frame its
// button was created uses the rectangle before that frame's layout; a click a frame later is exact.

namespace app {

class UiBindings {
public:
    /// Registers the providers, and the hit test unless one is set; installing twice is harmless.
    static void Install();
};

} // namespace app
