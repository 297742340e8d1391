// SkyhopScene's sections: palette, world and bottle, camera and light, controllers, play screen, Build.
// World units are metres: the level runs along +x from the origin, floors at y = 0, the back wall at
// z = 1.8, and the camera looks along +z from the front.
#include "bottle/SkyhopScene.h"

#include "bottle/BottleComponents.h"
#include "bottle/BottleControl.h"
#include "bottle/BottleGameManager.h"
#include "bottle/BottleRig.h"
#include "bottle/BottleShadow.h"
#include "bottle/BottleStrings.h"
#include "bottle/BottleTweaksPanel.h"
#include "bottle/CameraFollow.h"
#include "bottle/CameraFovAdjuster.h"
#include "bottle/CameraVipMode.h"
#include "bottle/GamePlayControl.h"
#include "bottle/GameSettings.h"
#include "bottle/SkyhopHud.h"
#include "bottle/SkyhopInstaller.h"
#include "bottle/TapBackdrop.h"
#include "bottle/WorldControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace bottle {

namespace {

using engine::GameObject;
using engine::UIBuilder;

// ---- palette -------------------------------------------------------------------------------------------

glm::vec4 Hex(unsigned rgb, float alpha = 1.0f) {
    return UIBuilder::Hex(rgb, alpha);
}
const glm::vec4 SKY = Hex(0xCDEBFA);
const glm::vec4 INK = Hex(0x2E3A59);
const glm::vec4 CARD = Hex(0xFFFFFF, 0.96f);
const glm::vec4 ACCENT = Hex(0xFF8A5B);
const glm::vec4 GREEN = Hex(0x4CC38A);

// ---- world and bottle ----------------------------------------------------------------------------------

WorldControl& MakeWorld() {
    // Inactive while its values are set: it checks its templates and reads the level list when it wakes.
    auto* object = GameObject::Create("World");
    object->SetActive(false);
    auto* world = object->AddComponent<WorldControl>();
    world->roomsPrefabs = {"bottle/levels/Level00", "bottle/levels/Level01", "bottle/levels/Level02"};
    world->randomRooms.prefabs = {"bottle/rooms/RoomTables", "bottle/rooms/RoomStools",
                                  "bottle/rooms/RoomShelves"};
    world->emptyRoomPrefab = "bottle/rooms/EmptyRoom";
    world->finishRoomPrefab = "bottle/rooms/FinishRoom";
    world->finishPrefab = "bottle/Finish";
    world->titlePrefab = "bottle/Title";
    world->CheckpointPrefab = "bottle/Checkpoint";
    object->SetActive(true);
    return *world;
}

void MakeShadow(BottleControl& bottle) {
    auto* shadow = GameObject::Create("Shadow");
    auto* disc = GameObject::Create("Disc", &shadow->transform());
    auto* renderer = disc->AddComponent<engine::MeshRenderer>(
        engine::MeshFactory::Cylinder(0.5f, 1.0f, 28),
        engine::Material{engine::EMaterialKind::Unlit, Hex(0x1B2440, 0.35f), nullptr});
    auto* blob = shadow->AddComponent<BottleShadow>();
    blob->target = &bottle.transform();
    blob->disc = renderer;
}

// ---- camera and light ----------------------------------------------------------------------------------

engine::GameObject* MakeCamera(engine::Transform& rig, const std::string& name, glm::vec3 at, float pitch,
                               bool main) {
    auto* object = GameObject::Create(name, &rig);
    if (main) {
        object->SetTag("MainCamera");
    }
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalEulerAngles({pitch, 0.0f, 0.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->backgroundColour = SKY;
    camera->lens.fieldOfView = 60.0f;
    auto* fov = object->AddComponent<CameraFovAdjuster>();
    fov->thisCamera = camera;
    return object;
}

void MakeCameraRig(BottleControl& bottle) {
    auto* rig = GameObject::Create("CameraRig");
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->trackingObject = &bottle.transform();
    // The camera runs ahead of the bottle, which stands left of the middle.
    follow->offset = {-0.9f, 0.0f, 0.0f};
    follow->offsetByAspect = true;
    auto* standard = MakeCamera(rig->transform(), "Main Camera", {0.0f, 3.7f, -8.4f}, 15.0f, true);
    auto* vip = MakeCamera(rig->transform(), "VIP Camera", {0.0f, 3.3f, -7.0f}, 13.0f, false);
    vip->SetActive(false);
    auto* modes = rig->AddComponent<CameraVipMode>();
    modes->standardCamera = standard;
    modes->vipCamera = vip;

    auto* sun = GameObject::Create("Sun");
    // Low over the camera's shoulder, so the wall and the fronts of the furniture are lit, the tops
    // brightest.
    sun->transform().SetEulerAngles({52.0f, -20.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 0.85f;
    light->colour = {1.0f, 0.97f, 0.92f};
}

// ---- play screen ---------------------------------------------------------------------------------------

engine::Button* Button(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                       const std::string& label, glm::vec4 colour, glm::vec4 labelColour, SkyhopHud& hud,
                       void (SkyhopHud::*click)()) {
    engine::Button* button = UIBuilder::MakeButton(parent, name,
                                                   {.position = at,
                                                    .size = size,
                                                    .label = label,
                                                    .colour = colour,
                                                    .labelColour = labelColour,
                                                    .fontSize = 48,
                                                    .radius = size.y * 0.5f});
    button->onClick.Subscribe(&hud, [h = &hud, click] { (h->*click)(); });
    return button;
}

engine::GameObject* Card(engine::Transform& canvas, const std::string& name, const std::string& title,
                         glm::vec4 titleColour) {
    engine::Image* card = UIBuilder::MakeImage(canvas, name,
                                               {.position = {0, 80},
                                                .size = {820, 620},
                                                .colour = CARD,
                                                .shape = engine::ESpriteShape::RoundedRect,
                                                .radius = 60});
    UIBuilder::MakeText(
        card->transform(), "Title",
        {.position = {0, 200}, .size = {760, 120}, .text = title, .fontSize = 80, .colour = titleColour});
    return &card->gameObject();
}

void MakeScreen(SkyhopHud& hud) {
    engine::Canvas* canvas = UIBuilder::MakeCanvas("Canvas", 5);
    engine::Transform& root = canvas->transform();
    // The backdrop first, so every control drawn later takes its own presses.
    engine::Image* backdrop =
        UIBuilder::MakeImage(root, "Backdrop", {.size = {0, 0}, .colour = Hex(0xFFFFFF, 0.0f)});
    UIBuilder::Rect(backdrop->gameObject()).SetAnchors({0, 0}, {1, 1});
    UIBuilder::Rect(backdrop->gameObject()).SetSizeDelta({0, 0});
    backdrop->gameObject().AddComponent<TapBackdrop>();

    auto* top = UIBuilder::MakeRect(root, "Top", {0.5f, 1.0f}, {0, -150}, {1080, 220});
    hud.levelText = UIBuilder::MakeText(
        top->transform(), "Level", {.position = {0, 40}, .size = {700, 100}, .fontSize = 64, .colour = INK});
    UIBuilder::MakeImage(
        top->transform(), "Track",
        {.position = {0, -50}, .size = {640, 34}, .colour = Hex(0xFFFFFF, 0.85f), .radius = 17});
    engine::Image* fill = UIBuilder::MakeImage(
        top->transform(), "Fill", {.position = {0, -50}, .size = {628, 24}, .colour = ACCENT, .radius = 12});
    fill->fillMethod = engine::EImageFill::Horizontal;
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;
    hud.progressFill = fill;

    engine::Text* hint = UIBuilder::MakeText(root, "Hint",
                                             {.position = {0, -560},
                                              .size = {900, 90},
                                              .text = BottleStrings::Tr("tap"),
                                              .fontSize = 52,
                                              .colour = INK});
    hud.hint = &hint->gameObject();

    engine::Button* back = Button(root, "btn-back", {150, 110}, {220, 110}, BottleStrings::Tr("back"), CARD,
                                  INK, hud, &SkyhopHud::OnBackClick);
    // In the bottom-left corner on every screen.
    UIBuilder::Rect(back->gameObject()).SetAnchors({0, 0}, {0, 0});
    UIBuilder::Rect(back->gameObject()).SetAnchoredPosition({150, 110});

    GameObject* won = Card(root, "WonCard", BottleStrings::Tr("won"), GREEN);
    hud.wonGems = UIBuilder::MakeText(
        won->transform(), "Gems", {.position = {0, 40}, .size = {700, 90}, .fontSize = 60, .colour = INK});
    Button(won->transform(), "btn-next", {0, -170}, {480, 130}, BottleStrings::Tr("next"), GREEN,
           Hex(0xFFFFFF), hud, &SkyhopHud::OnNextClick);
    hud.wonCard = won;

    GameObject* lost = Card(root, "LostCard", BottleStrings::Tr("lost"), ACCENT);
    Button(lost->transform(), "btn-restart", {0, 10}, {480, 130}, BottleStrings::Tr("restart"), ACCENT,
           Hex(0xFFFFFF), hud, &SkyhopHud::OnRestartClick);
    hud.reviveButton =
        &Button(lost->transform(), "btn-revive", {0, -170}, {480, 130}, BottleStrings::Tr("revive"), GREEN,
                Hex(0xFFFFFF), hud, &SkyhopHud::OnReviveClick)
             ->gameObject();
    hud.lostCard = lost;
}

} // namespace

void SkyhopScene::RegisterComponents() {
    RegisterBottleComponents();
}

void SkyhopScene::Build(engine::Scene& scene) {
    // The room templates name these components; registering again replaces, so every load may do it.
    RegisterComponents();
    GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    WorldControl& world = MakeWorld();
    BottleControl& bottle = BottleRig::Create();
    MakeShadow(bottle);
    MakeCameraRig(bottle);
#ifndef NDEBUG
    BottleTweaksPanel::Create(bottle); // the flight's tuning panel, behind F2
#endif

    // The play controller before the game manager, both before the screens: each subscribes to the
    // streams of the ones made before it.
    auto* installer = GameObject::Create("SceneContext")->AddComponent<SkyhopInstaller>();
    auto* play = GameObject::Create("GamePlayControl")->AddComponent<GamePlayControl>();
    play->bottle = &bottle;
    play->world = &world;
    auto* managerObject = GameObject::Create("BottleGameManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<BottleGameManager>();
    manager->bottle = &bottle;
    manager->world = &world;
    manager->loudspeakerSounds = {"level_done"};
    managerObject->SetActive(true);

    auto* hudObject = GameObject::Create("SkyhopHud");
    auto* hud = hudObject->AddComponent<SkyhopHud>();
    MakeScreen(*hud);
    // Last, so every object made above is injected; nothing wakes before the build ends.
    installer->Install(scene, *play, *manager);
}

} // namespace bottle
