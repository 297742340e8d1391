#pragma once
// PuzzWindowKit: the parts every puzzle popup is made of — the popup shell with its panel and title, the
// sound and music switches, the shared button colours and a typed click binding.
#include "blockpuzzle/GamePlayWindow.h"

#include "engine/ui/Button.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace blockpuzzle {

namespace kit {
/// Button colours shared by the windows.
glm::vec4 Blue();
glm::vec4 Green();
glm::vec4 Grey();
} // namespace kit

/// A popup: the window shell, a rounded panel of that size with a title; its PopupAnimation pops the panel.
Window MakePopup(engine::Transform* parent, const std::string& name, const std::string& title,
                 glm::vec2 size);

/// A sound (music false) or music switch button that shows its state by its colour.
void MakeSwitch(engine::Transform& parent, const std::string& name, glm::vec2 at, const std::string& label,
                bool music);

/// Calls owner->method on every click while owner lives.
template <class T> void OnClick(engine::Button* button, T* owner, void (T::*method)()) {
    button->onClick.Subscribe(owner, [owner, method] { (owner->*method)(); });
}

} // namespace blockpuzzle
