// The physics showcase, in world units: the camera at z = −10 keeps a 9 × 17 area around (0, −1)
// visible on every portrait screen (OrthoFit), the box stands on the lower part and the header's band
// stays clear above it. Sections: palette, box, Build.
#include "demo/PhysicsDemoScene.h"

#include "demo/BodySpawner.h"
#include "demo/DemoChrome.h"
#include "demo/OrthoFit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

namespace demo {

using engine::GameObject;
using engine::UIBuilder;

namespace {

const glm::vec4 PHYSICS_BACKGROUND = UIBuilder::Hex(0x1D2150);
const glm::vec4 WALL = UIBuilder::Hex(0xC9CEF5);
constexpr float THICKNESS = 0.4f;

/// A static slab: a box collider and the rounded sprite that shows it.
void Slab(const std::string& name, glm::vec2 centre, glm::vec2 size) {
    auto* slab = GameObject::Create(name);
    slab->transform().SetPosition({centre, 0.0f});
    engine::Rigidbody2DDef def;
    def.bodyType = engine::ERigidbodyType2D::Static;
    slab->AddComponent<engine::Rigidbody2D>(def);
    slab->AddComponent<engine::BoxCollider2D>(size);
    auto* sprite = slab->AddComponent<engine::SpriteRenderer>();
    sprite->size = size;
    sprite->colour = WALL;
    sprite->shape = engine::ESpriteShape::RoundedRect;
    sprite->radius = THICKNESS * 0.5f;
}

// Box: a floor and two walls whose inner faces are the scene's published bounds.
void MakeBox() {
    using S = PhysicsDemoScene;
    const float width = S::INNER_RIGHT - S::INNER_LEFT + 2 * THICKNESS;
    Slab("Floor", {0, S::FLOOR_TOP - THICKNESS * 0.5f}, {width, THICKNESS});
    const float wallHeight = S::WALL_TOP - S::FLOOR_TOP + THICKNESS;
    const float wallY = (S::WALL_TOP + S::FLOOR_TOP - THICKNESS) * 0.5f;
    Slab("WallLeft", {S::INNER_LEFT - THICKNESS * 0.5f, wallY}, {THICKNESS, wallHeight});
    Slab("WallRight", {S::INNER_RIGHT + THICKNESS * 0.5f, wallY}, {THICKNESS, wallHeight});
    // A faint well behind the box, drawn first.
    auto* well = GameObject::Create("Well");
    well->transform().SetPosition({0, (S::WALL_TOP + S::FLOOR_TOP) * 0.5f, 0.5f});
    auto* sprite = well->AddComponent<engine::SpriteRenderer>();
    sprite->size = {S::INNER_RIGHT - S::INNER_LEFT, S::WALL_TOP - S::FLOOR_TOP};
    sprite->colour = UIBuilder::Hex(0xFFFFFF, 0.06f);
    sprite->sortingOrder = -1;
}

} // namespace

void PhysicsDemoScene::Build(engine::Scene&) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, -1.0f, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColour = PHYSICS_BACKGROUND;
    camera->lens.projection = engine::EProjection::Orthographic;
    cameraObject->AddComponent<OrthoFit>()->designSize = {9.0f, 17.0f};

    MakeBox();

    engine::Canvas* canvas = DemoChrome::MakeOverlay("物理演示", "Physics · 点击屏幕 放下物体");
    engine::Transform& footer =
        DemoChrome::Band(canvas->transform(), "Footer", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {1080, 150});
    auto* pill = UIBuilder::MakeImage(footer, "CounterPill", {0.5f, 0.5f}, {0, 0}, {520, 100},
                                      DemoChrome::HeaderColour(), engine::ESpriteShape::RoundedRect, 50);
    pill->raycastTarget = false;
    engine::Text* counter =
        UIBuilder::MakeText(pill->transform(), "counter", "物体 Bodies: 0", 42, DemoChrome::Ink());

    auto* spawner = GameObject::Create("Spawner")->AddComponent<BodySpawner>();
    spawner->camera = camera;
    spawner->counter = counter;
    spawner->innerLeft = INNER_LEFT + 0.05f;
    spawner->innerRight = INNER_RIGHT - 0.05f;
    spawner->minHeight = FLOOR_TOP + 0.1f;
    // The first bodies drop from staggered heights above the box, alternating circles and boxes.
    for (int i = 0; i < START_BODIES; ++i) {
        const float x = engine::Random::Range(INNER_LEFT + 0.6f, INNER_RIGHT - 0.6f);
        const float y = WALL_TOP + 1.0f + static_cast<float>(i) * 0.8f;
        spawner->Spawn({x, y}, i % 2 == 0, engine::Random::Range(0.55f, 0.95f));
    }
}

} // namespace demo
