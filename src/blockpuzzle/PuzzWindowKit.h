#pragma once
// PuzzWindowKit: the parts every puzzle popup is made of — the popup shell with its panel and title banner,
// the sound and music switches, the small drawn icons (coin, crown), the shared button colours, the text
// sizes and a typed click binding.
#include "blockpuzzle/GamePlayWindow.h"

#include "engine/render/SpriteQuad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace blockpuzzle {

namespace kit {
/// Button colours shared by the windows: green for the main action, blue for the next one, grey for the
/// way out.
glm::vec4 Blue();
glm::vec4 Green();
glm::vec4 Grey();

/// Text sizes shared by the windows, so every popup reads the same.
inline constexpr int TITLE_SIZE = 60;
inline constexpr int BUTTON_SIZE = 48;
inline constexpr int BODY_SIZE = 42;
inline constexpr int CAPTION_SIZE = 34;
/// Button sizes of the three ranks: the window's main action, other actions, and close / cancel.
inline constexpr glm::vec2 PRIMARY_BUTTON{560, 140};
inline constexpr glm::vec2 SECONDARY_BUTTON{520, 120};
inline constexpr glm::vec2 CLOSE_BUTTON{400, 110};
} // namespace kit

/// A picture of that shape and colour, centred at `at`, that takes no presses (icons, rims, badges).
engine::Image* MakeDecor(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                         glm::vec4 colour, engine::ESpriteShape shape, float radius = 0.0f);

/// A popup: the window shell, a rounded panel of that size with a title banner across its top edge; its
/// PopupAnimation pops the panel. The panel's own children start with its face.
Window MakePopup(engine::Transform* parent, const std::string& name, const std::string& title,
                 glm::vec2 size);

/// A layer over the window's upper (top true) or lower half whose 1080 × 960 area shrinks to fit the way
/// the content area does. On 9:16 it covers that half of the content exactly; on taller screens it moves
/// toward the screen's edge by half the extra height, so headers and trays use the room. Positions inside
/// are from the half's centre: a content y of 850 is 370 in the upper layer, −640 is −160 in the lower.
engine::GameObject* MakeHalfLayer(Window& window, const std::string& name, bool top);

/// A sound (music false) or music switch: a pill in the on or off colour with its label and a knob that
/// sits right when on, left when off.
void MakeSwitch(engine::Transform& parent, const std::string& name, glm::vec2 at, const std::string& label,
                bool music);

/// A gold coin of that diameter.
engine::GameObject* MakeCoinIcon(engine::Transform& parent, glm::vec2 at, float size);
/// A crown that wide (the best-score mark; gold unless another colour is given).
engine::GameObject* MakeCrownIcon(engine::Transform& parent, glm::vec2 at, float size, glm::vec4 colour);
engine::GameObject* MakeCrownIcon(engine::Transform& parent, glm::vec2 at, float size);
/// A dark rounded pill with an icon room on its left and a value text filling the rest; answers the
/// value text (named `textName`).
engine::Text* MakeValuePill(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                            const std::string& textName, glm::vec4 colour);
/// A text of the windows (wrapping off, so a label that does not fit shows as too long, not as a second
/// line under the box).
engine::Text* MakeLabel(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                        const std::string& text, int fontSize, glm::vec4 colour,
                        engine::ETextAnchor alignment = engine::ETextAnchor::MiddleCenter);

/// Calls owner->method on every click while owner lives.
template <class T> void OnClick(engine::Button* button, T* owner, void (T::*method)()) {
    button->onClick.Subscribe(owner, [owner, method] { (owner->*method)(); });
}

} // namespace blockpuzzle
