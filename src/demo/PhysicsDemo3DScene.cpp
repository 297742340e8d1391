// The 3D physics showcase, in metres: the room's floor is y = 0, its back wall stands at z = 3 and the
// camera looks at it from the front (−z) and above. The furniture keeps within x in [−2.5, 2.5], which the
// narrowest portrait screen (9:19.5) still shows whole; wider screens show more of the room. Sections:
// palette, room, furniture, overlay, Build.
#include "demo/PhysicsDemo3DScene.h"

#include "demo/BoxRain.h"
#include "demo/DemoChrome.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CylinderCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace demo {

using engine::GameObject;
using engine::Transform;
using engine::UIBuilder;

namespace {

// Palette: a dusk room with warm wooden furniture.
const glm::vec4 ROOM_SKY = UIBuilder::Hex(0x23275C);
const glm::vec4 ROOM_FLOOR = UIBuilder::Hex(0x5B6BB5);
const glm::vec4 ROOM_WALL = UIBuilder::Hex(0x3A4290);
const glm::vec4 ROOM_WOOD = UIBuilder::Hex(0xC98B5A);
const glm::vec4 ROOM_DARK_WOOD = UIBuilder::Hex(0x8E5B3A);

engine::Material LitColour(glm::vec4 colour) {
    return engine::Material{engine::EMaterialKind::Lit, colour, nullptr};
}

/// A static box of furniture: what is drawn is what collides.
GameObject* Piece(Transform* parent, const std::string& name, glm::vec3 size, glm::vec4 colour, glm::vec3 at,
                  glm::vec3 degrees = glm::vec3(0.0f)) {
    auto* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalEulerAngles(degrees);
    object->AddComponent<engine::MeshRenderer>(engine::MeshFactory::Box(size), LitColour(colour));
    object->AddComponent<engine::BoxCollider>(size);
    return object;
}

// Room: a floor that collides as a triangle mesh (the one it draws), a back wall and two low side walls
// that keep the boxes in.
void MakeRoom() {
    auto* floor = GameObject::Create("Floor");
    const auto mesh = engine::MeshFactory::Plane({16, 16}, 8);
    std::vector<glm::vec3> points;
    for (const engine::MeshVertex& v : mesh->vertices) {
        points.push_back(v.position);
    }
    floor->AddComponent<engine::MeshCollider>(std::move(points), mesh->indices);
    floor->AddComponent<engine::MeshRenderer>(mesh, LitColour(ROOM_FLOOR));
    Piece(nullptr, "BackWall", {16.0f, 9.0f, 0.3f}, ROOM_WALL, {0.0f, 4.5f, 3.15f});
    Piece(nullptr, "WallLeft", {0.3f, 0.8f, 6.0f}, ROOM_WALL, {-2.95f, 0.4f, 0.0f});
    Piece(nullptr, "WallRight", {0.3f, 0.8f, 6.0f}, ROOM_WALL, {2.95f, 0.4f, 0.0f});
    // A window on the back wall, drawn only: four panes in a frame.
    auto* window = GameObject::Create("Window");
    window->transform().SetPosition({-0.9f, 3.4f, 2.98f});
    window->AddComponent<engine::MeshRenderer>(engine::MeshFactory::Box({1.9f, 1.5f, 0.04f}),
                                               LitColour(UIBuilder::Hex(0xE9ECFF)));
    for (int i = 0; i < 4; ++i) {
        auto* pane = GameObject::Create("Pane", &window->transform());
        pane->transform().SetLocalPosition({i % 2 == 0 ? -0.45f : 0.45f, i < 2 ? 0.35f : -0.35f, -0.03f});
        pane->AddComponent<engine::MeshRenderer>(engine::MeshFactory::Box({0.8f, 0.6f, 0.02f}),
                                                 LitColour(UIBuilder::Hex(0x7FA8FF)));
    }
}

// Furniture: each piece an object with its parts as children, so the boxes land on tops and shelves.
void MakeFurniture() {
    auto* table = GameObject::Create("Table");
    table->transform().SetPosition({-1.3f, 0.0f, 0.6f});
    Transform* t = &table->transform();
    Piece(t, "Top", {1.9f, 0.1f, 1.1f}, ROOM_WOOD, {0.0f, 0.95f, 0.0f});
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -0.85f : 0.85f, z = i < 2 ? -0.45f : 0.45f;
        Piece(t, "Leg", {0.1f, 0.9f, 0.1f}, ROOM_DARK_WOOD, {x, 0.45f, z});
    }
    // A plank leaning from the table's edge to the floor: boxes slide down it.
    Piece(nullptr, "Plank", {0.5f, 0.06f, 1.7f}, UIBuilder::Hex(0xE8B27D), {-1.3f, 0.5f, -0.6f},
          {-35.0f, 0.0f, 0.0f});

    auto* shelf = GameObject::Create("Bookshelf");
    shelf->transform().SetPosition({1.7f, 0.0f, 2.6f});
    Transform* s = &shelf->transform();
    Piece(s, "SideLeft", {0.08f, 2.6f, 0.6f}, ROOM_DARK_WOOD, {-0.66f, 1.3f, 0.0f});
    Piece(s, "SideRight", {0.08f, 2.6f, 0.6f}, ROOM_DARK_WOOD, {0.66f, 1.3f, 0.0f});
    for (int i = 0; i < 4; ++i) {
        Piece(s, "Board", {1.24f, 0.06f, 0.6f}, ROOM_WOOD,
              {0.0f, 0.05f + 0.82f * static_cast<float>(i), 0.0f});
    }

    auto* sofa = GameObject::Create("Sofa");
    sofa->transform().SetPosition({1.6f, 0.0f, 0.3f});
    sofa->transform().SetEulerAngles({0.0f, -20.0f, 0.0f});
    Transform* f = &sofa->transform();
    Piece(f, "Seat", {1.5f, 0.42f, 0.8f}, UIBuilder::Hex(0xFF8A9C), {0.0f, 0.21f, 0.0f});
    Piece(f, "Back", {1.5f, 0.55f, 0.2f}, UIBuilder::Hex(0xE86A80), {0.0f, 0.68f, 0.3f});
    Piece(f, "ArmLeft", {0.18f, 0.3f, 0.8f}, UIBuilder::Hex(0xE86A80), {-0.66f, 0.57f, 0.0f});
    Piece(f, "ArmRight", {0.18f, 0.3f, 0.8f}, UIBuilder::Hex(0xE86A80), {0.66f, 0.57f, 0.0f});

    auto* stool = GameObject::Create("Stool");
    stool->transform().SetPosition({0.25f, 0.3f, -1.2f});
    stool->AddComponent<engine::MeshRenderer>(engine::MeshFactory::Cylinder(0.32f, 0.6f, 32),
                                              LitColour(UIBuilder::Hex(0x5CC977)));
    stool->AddComponent<engine::CylinderCollider>(0.32f, 0.6f, 1);
}

// Overlay: the header, and a footer card with what happens and the live counts.
engine::Text* MakeRoomOverlay() {
    engine::Canvas* canvas = DemoChrome::MakeOverlay("3D 物理演示", "Physics 3D · 方块 家具 碰撞");
    Transform& footer =
        DemoChrome::Band(canvas->transform(), "Footer", {0, 0}, {1, 0}, {0.5f, 0}, {0, 220}, {1080, 220});
    auto* card = UIBuilder::MakeImage(footer, "InfoCard",
                                      {.anchor = {0.5f, 0.5f},
                                       .position = {0, 0},
                                       .size = {980, 170},
                                       .colour = DemoChrome::HeaderColour(),
                                       .shape = engine::ESpriteShape::RoundedRect,
                                       .radius = 40});
    UIBuilder::MakeText(card->transform(), "Caption",
                        {.anchor = {0.5f, 0.5f},
                         .position = {0, 30},
                         .size = {920, 56},
                         .text = "桌子 · 书架 · 沙发 · 凳子 · 斜板",
                         .fontSize = 36,
                         .colour = DemoChrome::Ink()});
    return UIBuilder::MakeText(card->transform(), "Counts",
                               {.anchor = {0.5f, 0.5f},
                                .position = {0, -34},
                                .size = {920, 50},
                                .text = "",
                                .fontSize = 28,
                                .colour = DemoChrome::InkSoft()});
}

} // namespace

void PhysicsDemo3DScene::Build(engine::Scene&) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColour = ROOM_SKY;
    camera->lens.fieldOfView = 62.0f;
    cameraObject->transform().SetPosition({0.0f, 5.4f, -10.6f});
    cameraObject->transform().SetEulerAngles({20.0f, 0.0f, 0.0f});

    auto* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({55.0f, 25.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 0.8f;

    MakeRoom();
    MakeFurniture();
    engine::Text* counts = MakeRoomOverlay();
    auto* rain = GameObject::Create("BoxRain")->AddComponent<BoxRain>();
    rain->counter = counts;
}

} // namespace demo
