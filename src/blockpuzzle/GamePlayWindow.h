#pragma once
// GamePlayWindow: the gameplay screen's template: the header (best score, mode, score, pause, countdown in
// timed modes) on the upper half layer, the board and its overlays (floating points, the alert) in the
// middle, the tray on the lower half layer; it carries the rules, the board generator, the saved-game
// keeper and the score keeper. Also the window shell and the button every puzzle window shares.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace blockpuzzle {

/// A window's root, its 1080 × 1920 content area, its dimming image and (for popups) its panel.
struct Window {
    engine::GameObject* root = nullptr;
    engine::GameObject* content = nullptr;
    engine::Image* blackLay = nullptr;
    engine::GameObject* panel = nullptr;
};

/// A stretched window root with a dimming image of that alpha and a content area that fits the screen.
Window MakeWindowShell(engine::Transform* parent, const std::string& name, float dim);
/// A rounded button of the puzzle's windows with a tile's light top and shaded bottom edge; its label (when
/// given) is the child "Text".
engine::Button* MakeWindowButton(engine::Transform& parent, const std::string& name, glm::vec2 at,
                                 glm::vec2 size, const std::string& label, glm::vec4 colour);

class GamePlayWindow {
public:
    /// Builds the gameplay screen under parent for the current mode.
    static engine::GameObject* Make(engine::Transform* parent);
};

} // namespace blockpuzzle
