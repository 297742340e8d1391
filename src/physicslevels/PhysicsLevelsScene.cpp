// The scene in two parts: the world (camera, manager, drag tool and hand) and the overlay canvas. The
// overlay keeps to a top and a bottom band, each scaled to fit its screen, so the level between them is
// what the camera frames on every portrait screen.
#include "physicslevels/PhysicsLevelsScene.h"

#include "physicslevels/GameManager.h"
#include "physicslevels/LevelDraggable.h"
#include "physicslevels/LevelLanguage.h"
#include "physicslevels/PhysicsLevelLook.h"
#include "physicslevels/PhysicsLevelSounds.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace physicslevels {

namespace {

using engine::Transform;
using engine::UIBuilder;

// Heights of the two bands in design units, on a design width of 1080.
constexpr float HEADER_HEIGHT = 230.0f;
constexpr float FOOTER_HEIGHT = 200.0f;

// Makes a strip across the root at its top (anchorY 1) or bottom (anchorY 0) and returns the
// content inside it, not the strip. Callers place children on that content in design units from
// its centre, and FitInParent scales the whole to the real screen.
Transform& Band(Transform& root, const std::string& name, float anchorY, float height) {
    auto* band = engine::GameObject::Create<engine::RectTransform>(name, &root);
    auto& rt = UIBuilder::Rect(*band);
    rt.SetAnchors({0.0f, anchorY}, {1.0f, anchorY});
    // The pivot sits on the same edge as the anchors, so the height grows inwards: with anchorY 1
    // and height 230 the band reaches from the top edge 230 units down.
    rt.SetPivot({0.5f, anchorY});
    // With the anchors spread from 0 to 1 across, the width here is an addition to the root's
    // width, so 0 means exactly as wide as the root.
    rt.SetSizeDelta({0.0f, height});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    auto* content = UIBuilder::MakeRect(band->transform(), "Content", {0.5f, 0.5f}, {0, 0}, {1080, height});
    content->AddComponent<engine::FitInParent>()->designSize = {1080.0f, height};
    return content->transform();
}

// Adds one sprite as a child of parent, at a place relative to it. The hand is put together from
// these, and order decides which piece covers which.
engine::SpriteRenderer* Shape(Transform& parent, const std::string& name, glm::vec3 at, glm::vec2 size,
                              glm::vec4 colour, engine::ESpriteShape shape, float radius, int order) {
    auto* object = engine::GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(at);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->shape = shape;
    sprite->size = size;
    sprite->colour = colour;
    sprite->radius = radius;
    sprite->sortingOrder = order;
    return sprite;
}

/// The hand pointer: a finger pointing up-left at the press, with a ring where it touches.
engine::GameObject* MakeHand() {
    auto* hand = engine::GameObject::Create("Hand");
    auto* art = engine::GameObject::Create("Art", &hand->transform());
    // The tilt is on Art alone, so the finger leans while the ring beside it stays centred on the
    // hand's origin. That origin is the press point: the finger's centre is at y -0.45 and it is
    // 0.95 high, so its tip ends at about 0.025.
    art->transform().SetEulerAngles({0.0f, 0.0f, 25.0f});
    using engine::ESpriteShape;
    // The orders stack the hand from back to front: ring 50, palm and cuff 51, finger 52, nail 53.
    Shape(hand->transform(), "Touch", {0, 0, 0}, {0.9f, 0.9f}, PhysicsLevelLook::HandRing(),
          ESpriteShape::Ring, 0.0f, 50);
    Shape(art->transform(), "Palm", {0.12f, -1.0f, 0}, {0.95f, 0.9f}, PhysicsLevelLook::HandSkin(),
          ESpriteShape::RoundedRect, 0.38f, 51);
    Shape(art->transform(), "Finger", {-0.12f, -0.45f, 0}, {0.3f, 0.95f}, PhysicsLevelLook::HandSkin(),
          ESpriteShape::RoundedRect, 0.15f, 52);
    Shape(art->transform(), "Nail", {-0.12f, -0.12f, 0}, {0.18f, 0.2f}, PhysicsLevelLook::HandNail(),
          ESpriteShape::RoundedRect, 0.08f, 53);
    Shape(art->transform(), "Cuff", {0.12f, -1.55f, 0}, {0.8f, 0.3f}, PhysicsLevelLook::HandCuff(),
          ESpriteShape::RoundedRect, 0.12f, 51);
    hand->AddComponent<engine::Animator>()->SetController("anim/HandClick");
    // The pointer starts hidden; Build gives it to the drag tool through Hand.
    hand->SetActive(false);
    return hand;
}

// Gives each sound an object of its own under parent. No clip is set here, the caller only gets
// the bare source.
engine::AudioSource* MakeSource(Transform& parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent)->AddComponent<engine::AudioSource>();
}

// Half the height as corner radius gives fully round ends: a button 120 high gets a radius of 60.
// The button is returned so that the caller can subscribe to onClick.
engine::Button* MakeBarButton(Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                              glm::vec2 size, const std::string& label, glm::vec4 colour, glm::vec4 ink) {
    return UIBuilder::MakeButton(parent, name,
                                 {.anchor = anchor,
                                  .position = at,
                                  .size = size,
                                  .label = label,
                                  .colour = colour,
                                  .labelColour = ink,
                                  .fontSize = 44,
                                  .radius = size.y * 0.5f});
}

// Fills the top band and wires it to the manager. The click lambdas capture the GameManager object
// itself, not the parameter, so they stay valid after this function returns, for as long as that
// component lives.
void MakeHeader(Transform& root, GameManager& manager) {
    Transform& header = Band(root, "Header", 1.0f, HEADER_HEIGHT);
    // The title is 560 wide and reaches from -280 to 280. The buttons at -405 and 405 are 210 wide
    // and cover 300 to 510 on each side, which leaves a gap of 20 to the title and 30 to the edge
    // at 540. A wider title or button has to keep to that.
    auto* pill = UIBuilder::MakeImage(
        header, "TitlePill",
        {.position = {0, -10}, .size = {560, 130}, .colour = PhysicsLevelLook::Panel(), .radius = 65});
    pill->raycastTarget = false;
    // The title is left empty here; the manager receives the label in its text field.
    manager.text = UIBuilder::MakeLabel(pill->transform(), "Title",
                                        {.text = "", .fontSize = 50, .colour = PhysicsLevelLook::Ink()});
    MakeBarButton(header, "btn-home", {0.5f, 0.5f}, {-405, -10}, {210, 120},
                  LevelLanguage::Pick("返回", "Home"), PhysicsLevelLook::Panel(), PhysicsLevelLook::Ink())
        ->onClick.Subscribe(&manager, [&manager] { manager.GoHome(); });
    MakeBarButton(header, "btn-restart", {0.5f, 0.5f}, {405, -10}, {210, 120},
                  LevelLanguage::Pick("重玩", "Retry"), PhysicsLevelLook::Panel(), PhysicsLevelLook::Ink())
        ->onClick.Subscribe(&manager, [&manager] { manager.Restart(); });
}

void MakeFooter(Transform& root, GameManager& manager) {
    Transform& footer = Band(root, "Footer", 0.0f, FOOTER_HEIGHT);
    // Raised by 10 from the middle of the 200 high band: the button covers -55 to 75, which leaves
    // 45 below it and 25 above.
    MakeBarButton(footer, "btn-skip", {0.5f, 0.5f}, {0, 10}, {560, 130},
                  LevelLanguage::Pick("看视频跳过本关", "Skip with a video"), PhysicsLevelLook::Accent(),
                  PhysicsLevelLook::OnAccent())
        ->onClick.Subscribe(&manager, [&manager] { manager.ShowADLevel(); });
}

// Makes the win banner: a dimming image over the whole root, with a card scaled to fit inside it.
// Build calls this after the header and the footer, so the banner is the canvas's last child and
// covers both.
void MakeWinBanner(Transform& root, GameManager& manager) {
    auto* banner = UIBuilder::MakeStretched(root, "UIWinobj");
    auto* dim = banner->AddComponent<engine::Image>();
    dim->color = PhysicsLevelLook::Dim();
    dim->raycastTarget = true; // no drag or button under the banner while it shows
    auto* content = UIBuilder::MakeRect(banner->transform(), "Content", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    // Unlike in Band, designSize keeps the component's default here, so the 1080 x 1920 of the
    // rect above has to agree with that default.
    content->AddComponent<engine::FitInParent>();
    auto* card = UIBuilder::MakeImage(content->transform(), "Card",
                                      {.size = {760, 460}, .colour = PhysicsLevelLook::Card(), .radius = 70});
    // Card and stars take no pointer hits themselves; the dimming image behind them covers the
    // whole root and catches the press.
    card->raycastTarget = false;
    for (int i = 0; i < 3; ++i) {
        // Gives x = -150, 0 and 150. The card's top edge is at 460 / 2 = 230, so the stars
        // straddle it: the middle one, larger and higher, covers 175 to 325, the outer ones 155 to
        // 275.
        const float x = (static_cast<float>(i) - 1.0f) * 150.0f;
        auto* star = UIBuilder::MakeImage(card->transform(), "Star",
                                          {.position = {x, i == 1 ? 250.0f : 215.0f},
                                           .size = glm::vec2(i == 1 ? 150.0f : 120.0f),
                                           .colour = PhysicsLevelLook::Star(),
                                           .shape = engine::ESpriteShape::Circle});
        star->raycastTarget = false;
    }
    UIBuilder::MakeText(card->transform(), "Headline",
                        {.position = {0, 10},
                         .size = {700, 150},
                         .text = LevelLanguage::Pick("过关啦！", "Level clear!"),
                         .fontSize = 96,
                         .colour = PhysicsLevelLook::Ink()});
    UIBuilder::MakeText(card->transform(), "Next",
                        {.position = {0, -120},
                         .size = {700, 70},
                         .text = LevelLanguage::Pick("下一关马上开始", "Next level coming up"),
                         .fontSize = 44,
                         .colour = PhysicsLevelLook::InkSoft()});
    // Built once and kept inactive; the manager holds the object in UIWinobj, so winning needs no
    // building of UI.
    banner->SetActive(false);
    manager.UIWinobj = banner;
}

} // namespace

void PhysicsLevelsScene::PrepareSounds() {
    PhysicsLevelSounds::Prepare();
}

// Creates the world first and the overlay after it. The manager must exist before the header,
// footer and banner are made, because they store their label and banner in it and bind their
// buttons to it. The scene argument is not used: objects are created through GameObject::Create.
void PhysicsLevelsScene::Build(engine::Scene&) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->lens.projection = engine::EProjection::Orthographic;
    camera->SetOrthographicSize(10.0f);
    camera->backgroundColour = PhysicsLevelLook::Sky();

    auto* managerObject = engine::GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    // The manager gets its camera and sound sources by assignment, after AddComponent has
    // returned, so they are not yet set while the component is being added.
    manager->MainCam = camera;
    manager->winAudio = MakeSource(managerObject->transform(), "winAudio");
    manager->WaterAudio = MakeSource(managerObject->transform(), "WaterAudio");
    manager->ClickAudio = MakeSource(managerObject->transform(), "ClickAudio");

    auto* drag = engine::GameObject::Create("DragTool")->AddComponent<LevelDraggable>();
    // The hand has no parent, so it can be moved in world space independently of the drag tool.
    drag->Hand = MakeHand();

    engine::Canvas* canvas = UIBuilder::MakeCanvas("Canvas", 10);
    MakeHeader(canvas->transform(), *manager);
    MakeFooter(canvas->transform(), *manager);
    MakeWinBanner(canvas->transform(), *manager);
}

} // namespace physicslevels
