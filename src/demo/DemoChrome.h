#pragma once
// DemoChrome: what every showcase scene shares: its palette, a screen band whose design-sized content
// shrinks to fit, and the header with the scene's title and the "btn-hub" button that goes back to the
// scene at build index 0.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class Canvas;
class Transform;
} // namespace engine

namespace demo {

class DemoChrome {
public:
    /// Height of the header band in canvas units; scene content keeps below it.
    static constexpr float HEADER_HEIGHT = 260.0f;

    /// A band of the screen (anchored as given) holding a content area of designSize that shrinks to
    /// fit the band, so a layout made for 9:16 stays whole on taller and wider screens. Returns the content.
    static engine::Transform& Band(engine::Transform& root, const std::string& name, glm::vec2 anchorMin,
                                   glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 sizeDelta,
                                   glm::vec2 designSize, glm::vec2 offset = {0, 0});
    /// An overlay canvas named "Canvas" with the header (title, subtitle, "btn-hub") at its top.
    static engine::Canvas* MakeOverlay(const std::string& title, const std::string& subtitle,
                                       int sortingOrder = 10);
    /// Adds the header to an existing canvas root.
    static void MakeHeader(engine::Transform& root, const std::string& title, const std::string& subtitle);

    /// White type.
    static glm::vec4 Ink();
    /// Secondary type.
    static glm::vec4 InkSoft();
    /// The header bar and the scenes' info cards.
    static glm::vec4 HeaderColour();
    /// The one bright colour of the way back and the main buttons.
    static glm::vec4 Accent();
};

} // namespace demo
