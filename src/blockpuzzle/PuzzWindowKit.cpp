#include "blockpuzzle/PuzzWindowKit.h"

#include "blockpuzzle/PopupAnimation.h"
#include "blockpuzzle/PuzzLook.h"
#include "blockpuzzle/SoundButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

using engine::Transform;
using engine::UIBuilder;

glm::vec4 kit::Blue() {
    return UIBuilder::Hex(0x3FA7F5);
}
glm::vec4 kit::Green() {
    return UIBuilder::Hex(0x3DDC84);
}
glm::vec4 kit::Grey() {
    return UIBuilder::Hex(0x4A5080);
}

Window MakePopup(Transform* parent, const std::string& name, const std::string& title, glm::vec2 size) {
    Window w = MakeWindowShell(parent, name, 0.6f);
    engine::Image* panel = UIBuilder::MakeImage(w.content->transform(), "Panel", {0.5f, 0.5f}, {0, 0}, size,
                                                PuzzLook::Panel(), engine::ESpriteShape::RoundedRect, 48);
    UIBuilder::MakeText(panel->transform(), "Title", {0.5f, 1.0f}, {0, -90}, {size.x - 80, 110}, title, 68,
                        PuzzLook::Ink());
    auto* popup = w.root->AddComponent<PopupAnimation>();
    popup->BlackLayImage = w.blackLay;
    popup->WindowContent = &panel->gameObject();
    w.panel = &panel->gameObject();
    return w;
}

void MakeSwitch(Transform& parent, const std::string& name, glm::vec2 at, const std::string& label,
                bool music) {
    engine::Button* button = MakeWindowButton(parent, name, at, {200, 120}, label, kit::Grey());
    SoundButton* sw = music ? button->gameObject().AddComponent<MusicButton>()
                            : button->gameObject().AddComponent<SoundButton>();
    sw->btnSound = button;
    sw->btnSoundImage = button->gameObject().GetComponent<engine::Image>();
    sw->soundOnSprite = kit::Green();
    sw->soundOffSprite = kit::Grey();
}

} // namespace blockpuzzle
