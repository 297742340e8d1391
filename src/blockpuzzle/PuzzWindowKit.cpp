/*
 * Builds the shared pieces of the windows out of plain images and texts. Parts hang from the given
 * parent and later children draw over earlier ones, so the order of calls decides what covers
 * what. MakeDecor and MakeLabel are the base calls the other parts lean on, and both measure
 * positions from the parent's centre. MakePopup extends the window of MakeWindowShell with a panel
 * and hands it on in Window, where callers add their own parts.
 */
#include "blockpuzzle/PuzzWindowKit.h"

#include "blockpuzzle/PopupAnimation.h"
#include "blockpuzzle/PuzzLook.h"
#include "blockpuzzle/SoundButton.h"
#include "blockpuzzle/SwitchLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

#include <algorithm>

namespace blockpuzzle {

using engine::Transform;
using engine::UIBuilder;

glm::vec4 kit::Blue() {
    return UIBuilder::Hex(0x3FA7F5);
}
glm::vec4 kit::Green() {
    return UIBuilder::Hex(0x2FCB74);
}
glm::vec4 kit::Grey() {
    return UIBuilder::Hex(0x4A5080);
}

namespace {

constexpr glm::vec2 HALF_DESIGN{1080, 960};

} // namespace

engine::Image* MakeDecor(Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                         glm::vec4 colour, engine::ESpriteShape shape, float radius) {
    engine::Image* image = UIBuilder::MakeImage(parent, name,
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = at,
                                                 .size = size,
                                                 .colour = colour,
                                                 .shape = shape,
                                                 .radius = radius});
    // A picture that took presses would shield the button it lies on, as the track and knob lie on
    // a switch.
    image->raycastTarget = false;
    return image;
}

Window MakePopup(Transform* parent, const std::string& name, const std::string& title, glm::vec2 size) {
    Window w = MakeWindowShell(parent, name, 0.6f);
    // The panel is the light rim; its face, inset, carries the window's colour.
    engine::Image* panel = UIBuilder::MakeImage(w.content->transform(), "Panel",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 0},
                                                 .size = size,
                                                 .colour = UIBuilder::Hex(0x4A5296),
                                                 .shape = engine::ESpriteShape::RoundedRect,
                                                 .radius = 52});
    // The face is 14 narrower and 20 less high than the panel and sits 3 down, so the rim shows 7
    // at the sides and bottom and 13 at the top.
    MakeDecor(panel->transform(), "Face", {0, -3}, size - glm::vec2(14, 20), PuzzLook::Panel(),
              engine::ESpriteShape::RoundedRect, 44);
    // The banner straddles the panel's top edge; the title sits on it.
    const glm::vec2 banner{std::min(size.x - 140, 600.0f), 116};
    // The width leaves 70 a side but stops at 600: a 700-wide panel gets 560, a 760-wide one 600.
    // With its centre 6 below the panel's top edge, the 116-high banner rises 52 above it.
    engine::Image* ribbon = UIBuilder::MakeImage(panel->transform(), "Banner",
                                                 {.anchor = {0.5f, 1.0f},
                                                  .position = {0, -6},
                                                  .size = banner,
                                                  .colour = PuzzLook::Accent(),
                                                  .shape = engine::ESpriteShape::RoundedRect,
                                                  .radius = banner.y * 0.5f});
    ribbon->raycastTarget = false;
    PuzzLook::AddBevel(*ribbon, 0.14f, 0.3f, 0.22f);
    // The title is measured from the panel's centre, the banner from its top edge. Half the height
    // less 6 is the banner's centre: 464 for a panel 940 high.
    MakeLabel(panel->transform(), "Title", {0, size.y * 0.5f - 6}, banner - glm::vec2(40, 0), title,
              kit::TITLE_SIZE, PuzzLook::Ink());
    // The animation is given the panel, not the content area; the banner, the title and whatever
    // callers put under w.panel follow as its children.
    auto* popup = w.root->AddComponent<PopupAnimation>();
    popup->BlackLayImage = w.blackLay;
    popup->WindowContent = &panel->gameObject();
    w.panel = &panel->gameObject();
    return w;
}

engine::GameObject* MakeHalfLayer(Window& window, const std::string& name, bool top) {
    // Hung from the root, because the content area's fit would hold it inside the 9:16 frame. Made
    // after the content, it also draws over it.
    engine::GameObject* half =
        UIBuilder::MakeRect(window.root->transform(), name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::RectTransform& rect = UIBuilder::Rect(*half);
    // The anchors span the full width and one half of the height; zero size and offset then make
    // the rectangle exactly that half. On a 1080 × 2400 area it is 1200 high, so the layer's
    // centre lies 600 from the middle instead of 480.
    rect.SetAnchors({0.0f, top ? 0.5f : 0.0f}, {1.0f, top ? 1.0f : 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    engine::GameObject* layer =
        UIBuilder::MakeRect(half->transform(), "Content", {0.5f, 0.5f}, {0, 0}, HALF_DESIGN);
    layer->AddComponent<engine::FitInParent>()->designSize = HALF_DESIGN;
    return layer;
}

void MakeSwitch(Transform& parent, const std::string& name, glm::vec2 at, const std::string& label,
                bool music) {
    // The on / off word is 30 units: 15 pixels on a 540-wide screen, still readable.
    const glm::vec2 size{320, 104};
    // The button gets no label of its own, as that would be centred and the right side is needed
    // for the track.
    engine::Button* button = MakeWindowButton(parent, name, at, size, "", kit::Grey());
    Transform& t = button->transform();
    MakeLabel(t, "Text", {-70, 0}, {150, 80}, label, 40, PuzzLook::Ink());
    engine::Image* track = MakeDecor(t, "Track", {84, 0}, {136, 72}, UIBuilder::Hex(0x000000, 0.28f),
                                     engine::ESpriteShape::RoundedRect, 36);
    engine::Text* state = MakeLabel(track->transform(), "State", {0, 0}, {70, 44}, "", 30, PuzzLook::Ink());
    engine::Image* knob = MakeDecor(track->transform(), "Knob", {0, 0}, {60, 60}, PuzzLook::Ink(),
                                    engine::ESpriteShape::Circle);
    // MusicButton is used through its SoundButton base, so the wiring below serves both kinds.
    SoundButton* sw = music ? button->gameObject().AddComponent<MusicButton>()
                            : button->gameObject().AddComponent<SoundButton>();
    sw->btnSound = button;
    sw->btnSoundImage = button->gameObject().GetComponent<engine::Image>();
    // These two fields take colours, whatever their names say.
    sw->soundOnSprite = kit::Green();
    sw->soundOffSprite = kit::Grey();
    auto* look = button->gameObject().AddComponent<SwitchLook>();
    look->switchButton = sw;
    look->knob = knob;
    look->state = state;
    // With its centre 32 off the middle, the 60-wide knob ends 6 short of the 136-wide track's
    // end, the same gap it has above and below in the 72-high track.
    look->travel = 32;
}

engine::GameObject* MakeCoinIcon(Transform& parent, glm::vec2 at, float size) {
    engine::Image* coin = MakeDecor(parent, "CoinIcon", at, {size, size}, UIBuilder::Hex(0xF5A623),
                                    engine::ESpriteShape::Circle);
    // Raised by 4 % of the size, the face leaves a thin rim above and a thick one below: 2.8
    // against 8.4 at size 70.
    MakeDecor(coin->transform(), "Face", {0, size * 0.04f}, {size * 0.84f, size * 0.84f}, PuzzLook::Gold(),
              engine::ESpriteShape::Circle);
    MakeDecor(coin->transform(), "Mark", {0, size * 0.04f}, {size * 0.18f, size * 0.46f},
              UIBuilder::Hex(0xF5A623), engine::ESpriteShape::RoundedRect, size * 0.09f);
    return &coin->gameObject();
}

engine::GameObject* MakeCrownIcon(Transform& parent, glm::vec2 at, float size) {
    return MakeCrownIcon(parent, at, size, PuzzLook::Gold());
}

engine::GameObject* MakeCrownIcon(Transform& parent, glm::vec2 at, float size, glm::vec4 colour) {
    // Three points (squares turned a quarter, stretched upward by their layer into spikes, each tipped with
    // a ball) whose lower halves the band, drawn after them, covers.
    engine::GameObject* crown = UIBuilder::MakeRect(parent, "CrownIcon", {0.5f, 0.5f}, at, {size, size});
    Transform& c = crown->transform();
    constexpr float STRETCH = 1.6f;
    const float base = -size * 0.03f;
    // Scaling the layer stretches the squares after their turn, which makes upright spikes.
    // Scaling the squares themselves would give slanted bars.
    engine::GameObject* spikes = UIBuilder::MakeRect(c, "Points", {0.5f, 0.5f}, {0, base}, {size, size});
    spikes->transform().SetLocalScale({1.0f, STRETCH, 1.0f});
    const struct {
        float x;
        float side;
    } points[] = {{-0.27f, 0.28f}, {0.0f, 0.32f}, {0.27f, 0.28f}};
    for (const auto& p : points) {
        const float side = p.side * size;
        MakeDecor(spikes->transform(), "Point", {p.x * size, 0}, {side, side}, colour,
                  engine::ESpriteShape::Rect)
            ->transform()
            .SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
        // A square's corner lies 0.707 of its side from the centre, and the stretch multiplies
        // that: at size 100 the middle ball sits at −3 + 32 × 0.707 × 1.6, about 33. The balls
        // hang from the crown, outside the scaled layer, and so stay round.
        MakeDecor(c, "Ball", {p.x * size, base + side * 0.707f * STRETCH}, {size * 0.15f, size * 0.15f},
                  colour, engine::ESpriteShape::Circle);
    }
    // The band's top edge is at base, the middle of the spikes, and its lower edge 0.38 of the
    // size below, just past the 0.36 the longest spike reaches.
    MakeDecor(c, "Band", {0, base - size * 0.19f}, {size * 0.94f, size * 0.38f}, colour,
              engine::ESpriteShape::RoundedRect, size * 0.06f);
    return crown;
}

engine::Text* MakeValuePill(Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                            const std::string& textName, glm::vec4 colour) {
    engine::Image* pill = MakeDecor(parent, name, at, size, UIBuilder::Hex(0x13162A),
                                    engine::ESpriteShape::RoundedRect, size.y * 0.5f);
    // The icon room is as wide as the pill is high. In a 400 × 110 pill the text runs from −85 to
    // 175, which leaves 115 on the left. No icon is made here; callers add one to the text's
    // parent, which is the pill.
    const float room = size.y;
    return MakeLabel(pill->transform(), textName, {room * 0.5f - 10, 0}, {size.x - room - 30, size.y}, "", 50,
                     colour);
}

engine::Text* MakeLabel(Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                        const std::string& text, int fontSize, glm::vec4 colour,
                        engine::ETextAnchor alignment) {
    engine::Text* label = UIBuilder::MakeText(parent, name,
                                              {.anchor = {0.5f, 0.5f},
                                               .position = at,
                                               .size = size,
                                               .text = text,
                                               .fontSize = fontSize,
                                               .colour = colour,
                                               .alignment = alignment});
    // Texts that need several lines are made with UIBuilder::MakeText instead, and turn wrapping
    // on.
    label->wrap = false;
    return label;
}

} // namespace blockpuzzle
