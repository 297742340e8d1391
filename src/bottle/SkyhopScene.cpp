// SkyhopScene's sections: palette, world and bottle, camera and light, controllers, play screen, Build.
// World units are metres: the level runs along +x from the origin, floors at y = 0, the back wall at
// z = 1.8, and the camera looks along +z from the front.
#include "bottle/SkyhopScene.h"

#include "bottle/BottleComponents.h"
#include "bottle/BottleControl.h"
#include "bottle/BottleGameManager.h"
#include "bottle/BottleRig.h"
#include "bottle/BottleShadow.h"
#include "bottle/BottleTweaksPanel.h"
#include "bottle/CameraFollow.h"
#include "bottle/CameraFovAdjuster.h"
#include "bottle/CameraVipMode.h"
#include "bottle/GamePlayControl.h"
#include "bottle/GameSettings.h"
#include "bottle/RemoteConfig.h"
#include "bottle/RigidBodyInfoUI.h"
#include "bottle/RoomCatalogue.h"
#include "bottle/RoomObjectsRegistry.h"
#include "bottle/SkyhopInstaller.h"
#include "bottle/TapBackdrop.h"
#include "bottle/WorldControl.h"

#include "engine/audio/SoundGroupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

// ---- world and bottle ----------------------------------------------------------------------------------

WorldControl& MakeWorld() {
    // Inactive while its values are set: it checks its templates and reads the level list when it wakes.
    auto* object = GameObject::Create("World");
    object->SetActive(false);
    auto* world = object->AddComponent<WorldControl>();
    // The rooms come from the catalogue; without it the first room alone still makes a level.
    const RoomCatalogue catalogue = RoomCatalogue::Load().value_or(RoomCatalogue{{"bottle/levels/Level00"},
                                                                                 {"bottle/rooms/RoomTables"},
                                                                                 "bottle/rooms/EmptyRoom",
                                                                                 "bottle/rooms/FinishRoom"});
    world->roomsPrefabs = catalogue.roomsPrefabs;
    world->randomRooms.prefabs = catalogue.randomRooms;
    world->emptyRoomPrefab = catalogue.emptyRoomPrefab;
    world->finishRoomPrefab = catalogue.finishRoomPrefab;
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

// ---- tap backdrop --------------------------------------------------------------------------------------

void MakeBackdrop() {
    // The lowest canvas: the screens drawn above take their own presses, every other press reaches it.
    engine::Canvas* canvas = UIBuilder::MakeCanvas("BackdropCanvas", 0);
    engine::Image* backdrop = UIBuilder::MakeImage(canvas->transform(), "Backdrop",
                                                   {.size = {0, 0}, .colour = Hex(0xFFFFFF, 0.0f)});
    UIBuilder::Rect(backdrop->gameObject()).SetAnchors({0, 0}, {1, 1});
    UIBuilder::Rect(backdrop->gameObject()).SetSizeDelta({0, 0});
    backdrop->gameObject().AddComponent<TapBackdrop>();
}

// The physics readout for tuning, in the top-left corner while the debug console is open.
void MakeRigidBodyInfo(BottleControl& bottle) {
    engine::Canvas* canvas = UIBuilder::MakeCanvas("DebugCanvas", 50);
    auto* info = canvas->gameObject().AddComponent<RigidBodyInfoUI>();
    engine::Text* label = UIBuilder::MakeText(canvas->transform(), "RigidBodyInfo",
                                              {.size = {420, 200}, .fontSize = 36, .colour = Hex(0x2B3A55)});
    UIBuilder::Rect(label->gameObject()).SetAnchors({0, 1}, {0, 1});
    UIBuilder::Rect(label->gameObject()).SetAnchoredPosition({230, -320});
    label->gameObject().SetActive(false);
    info->label = label;
    info->body = bottle.body;
    info->onlyWithConsole = true;
}

} // namespace

void SkyhopScene::RegisterComponents() {
    RegisterBottleComponents();
    RegisterRoomObjectComponents();
}

WorldControl& SkyhopScene::BuildWorld() {
    return MakeWorld();
}

void SkyhopScene::Build(engine::Scene& scene) {
    // The room templates name these components; registering again replaces, so every load may do it.
    RegisterComponents();
    GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    // Every sound of the game (kicks, jingles, room objects) is played by name through this manager.
    GameObject::Create("SoundGroupManager")->AddComponent<engine::SoundGroupManager>();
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
    manager->loudspeakerSounds = {"loudspeaker_01", "loudspeaker_02", "loudspeaker_03"};
    managerObject->SetActive(true);

    MakeBackdrop();

    GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
    MakeRigidBodyInfo(bottle);
    // Last, so every object made above is injected; nothing wakes before the build ends.
    installer->Install(scene, *play, *manager);
}

} // namespace bottle
