#pragma once
// ReferenceScreen: the 1080 × 1920 portrait screen scripts and layouts are written for (origin top left,
// y down), mapped onto the actual screen in pixels (origin bottom left, y up, as Input and the cameras
// use). The runner sets the actual size from its platform before the first frame.
#include <glm/vec2.hpp>

namespace app {

class ReferenceScreen {
public:
    static constexpr float WIDTH = 1080.0f;
    static constexpr float HEIGHT = 1920.0f;

    /// The actual screen in pixels; the reference size until the runner sets it.
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 pixels);
    /// A reference point (top left, y down) as an actual screen point (bottom left, y up).
    static glm::vec2 ToScreen(glm::vec2 reference);
    /// An actual screen point as a reference point; the inverse of ToScreen.
    static glm::vec2 ToReference(glm::vec2 screen);
    /// True when a reference point lies on the reference screen (edges included).
    static bool Contains(glm::vec2 reference);
};

} // namespace app
