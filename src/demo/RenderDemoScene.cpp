// The render showcase, in world units: the turntable stands at the origin, the camera looks at it from
// the front (−z) and a little above. Everything fits the narrowest portrait screen (9:19.5); wider ones
// show more floor. Sections: palette, turntable, backdrop, overlay, Build.
#include "demo/RenderDemoScene.h"

#include "demo/DemoChrome.h"
#include "demo/FrameStatsLabel.h"
#include "demo/Spinner.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>

namespace demo {

using engine::GameObject;
using engine::Transform;
using engine::UIBuilder;

namespace {

// Palette: a dusk sky, a cool floor and bright toy colours.
const glm::vec4 SKY = UIBuilder::Hex(0x2B2F6B);
const glm::vec4 FLOOR = UIBuilder::Hex(0x5B6BB5);
const glm::vec4 DISC = UIBuilder::Hex(0xE9ECFF);

// Builds one lit, single-colour mesh object. The position is local to the parent, so for objects
// on the turntable it is measured from the disc's centre, while a null parent leaves it in world
// units. Only the position is set here; callers that need a tilt set it afterwards.
GameObject* Solid(Transform* parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                  glm::vec4 colour, glm::vec3 at) {
    auto* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh),
                                               engine::Material{engine::EMaterialKind::Lit, colour, nullptr});
    return object;
}

/// A wine-bottle profile for the lathe: (radius, height) from the base up.
std::shared_ptr<engine::Mesh> LatheBottle() {
    // Heights never decrease from one point to the next: a body of radius 0.34, a shoulder
    // narrowing to the 0.11 neck, then a 0.14 lip. The base is at height 0 rather than the middle,
    // so the bottle is placed by its foot, unlike the boxes and cylinders.
    const std::array<glm::vec2, 9> profile{{{0.30f, 0.0f},
                                            {0.34f, 0.05f},
                                            {0.34f, 0.95f},
                                            {0.30f, 1.15f},
                                            {0.16f, 1.35f},
                                            {0.11f, 1.55f},
                                            {0.11f, 1.85f},
                                            {0.14f, 1.88f},
                                            {0.14f, 1.95f}}};
    return engine::MeshFactory::Lathe(profile, 32, "demo-bottle");
}

// Turntable: a disc on the floor carrying the meshes round; two of them spin on their own as well.
void MakeTurntable() {
    Solid(nullptr, "Floor", engine::MeshFactory::Plane({14, 14}, 7), FLOOR, {0, 0, 0});
    // The disc is 0.16 thick and centred at y = 0.08, so its underside rests on the floor at 0 and
    // its top is at local y = 0.08, the height from which the objects on it are placed.
    auto* table =
        Solid(nullptr, "Turntable", engine::MeshFactory::Cylinder(2.3f, 0.16f, 48), DISC, {0, 0.08f, 0.4f});
    // The spinner's default axis is already straight up, so only the speed is set. At 14 degrees
    // per second a full turn takes about 26 seconds, and all children of the table are carried
    // along.
    table->AddComponent<Spinner>()->degreesPerSecond = 14.0f;
    Transform* top = &table->transform();

    // A mesh centred on its origin stands on the disc when its local y is 0.08 plus half its
    // height: 0.08 + 0.45 = 0.53 for this box, 0.08 + 0.55 = 0.63 for the cylinder. Changing a
    // mesh's height means changing its y as well.
    auto* box = Solid(top, "Box", engine::MeshFactory::Box({0.9f, 0.9f, 0.9f}), UIBuilder::Hex(0xFF8A3D),
                      {-1.3f, 0.53f, -0.5f});
    box->transform().SetLocalEulerAngles({0, 25, 0});
    auto* cube = Solid(top, "SpinningCube", engine::MeshFactory::Box({0.5f, 0.5f, 0.5f}),
                       UIBuilder::Hex(0xFFD35C), {-1.3f, 1.35f, -0.5f});
    auto* cubeSpin = cube->AddComponent<Spinner>();
    // The spinner turns the local rotation, so this tilted axis travels with the table and the two
    // motions add up. The axis need not have unit length, because Spinner::Update normalises it.
    cubeSpin->axis = {1, 1, 0};
    cubeSpin->degreesPerSecond = 60.0f;
    Solid(top, "Cylinder", engine::MeshFactory::Cylinder(0.42f, 1.1f, 32), UIBuilder::Hex(0x5CC977),
          {1.3f, 0.63f, -0.4f});
    Solid(top, "Bottle", LatheBottle(), UIBuilder::Hex(0x3FA7F5), {0.0f, 0.08f, 0.9f});
    auto* bar = Solid(top, "Bar", engine::MeshFactory::Box({1.6f, 0.22f, 0.22f}), UIBuilder::Hex(0xFF5A6E),
                      {0.9f, 0.19f, 1.2f});
    bar->transform().SetLocalEulerAngles({0, -35, 0});
    Solid(top, "Drum", engine::MeshFactory::Cylinder(0.3f, 0.35f, 24), UIBuilder::Hex(0xA66CFF),
          {-0.7f, 0.26f, 1.3f});

    // A glowing orbit line just above the disc, closed into a loop, travelling with the turntable.
    auto* orbit = GameObject::Create("Orbit", top);
    auto* line = orbit->AddComponent<engine::LineRenderer>();
    // Points are read in the orbit object's own space; in world space the ring would stay still
    // while the disc turned beneath it.
    line->useWorldSpace = false;
    constexpr int POINTS = 48;
    for (int i = 0; i < POINTS; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / POINTS;
        const float wave = 0.06f * std::sin(a * 6.0f);
        line->points.push_back({2.45f * std::cos(a), 0.25f + wave, 2.45f * std::sin(a)});
    }
    // The last point is at 352.5 degrees, not 360, so the loop flag supplies the closing segment
    // and the first point is not repeated.
    line->style.loop = true;
    line->style.startWidth = line->style.endWidth = 0.06f;
    line->style.startColour = UIBuilder::Hex(0xFFE066);
    line->style.endColour = UIBuilder::Hex(0xFF7BAC);
}

// Creates a parentless sprite at a world position and returns its renderer, so callers can go on
// to set a fill, rotate the object or add a component. The radius stays 0 for plain circles; the
// ring and the rounded card pass their own.
engine::SpriteRenderer* Sprite(const std::string& name, glm::vec3 at, glm::vec2 size, glm::vec4 colour,
                               engine::ESpriteShape shape, float radius = 0.0f) {
    auto* object = GameObject::Create(name);
    object->transform().SetPosition(at);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->size = size;
    sprite->colour = colour;
    sprite->shape = shape;
    sprite->radius = radius;
    return sprite;
}

// Backdrop: sky decorations behind the turntable, all flat and sharp at any distance.
void MakeBackdrop() {
    using engine::ESpriteShape;
    Sprite("Moon", {1.9f, 5.4f, 7.0f}, {1.6f, 1.6f}, UIBuilder::Hex(0xFFF3C4), ESpriteShape::Circle);
    // The ring shares the moon's centre but lies 0.05 farther from the camera, which keeps the two
    // sprites off the same plane.
    Sprite("Halo", {1.9f, 5.4f, 7.05f}, {2.4f, 2.4f}, UIBuilder::Hex(0xFFF3C4, 0.35f), ESpriteShape::Ring,
           0.12f);
    Sprite("Card", {-2.1f, 4.6f, 7.0f}, {1.7f, 1.1f}, UIBuilder::Hex(0x3FA7F5, 0.85f),
           ESpriteShape::RoundedRect, 0.25f)
        ->gameObject()
        .transform()
        .SetEulerAngles({0, 0, 12});
    auto* radial =
        Sprite("Dial", {-2.5f, 5.5f, 7.0f}, {0.9f, 0.9f}, UIBuilder::Hex(0x5CC977), ESpriteShape::Circle);
    // A fill of 0.7 leaves a 252-degree pie. The missing wedge is what makes the spin visible,
    // since a full circle looks the same at every angle.
    radial->fill = engine::ESpriteFill::Radial360;
    radial->fillAmount = 0.7f;
    auto* star = radial->gameObject().AddComponent<Spinner>();
    star->axis = {0, 0, 1};
    star->degreesPerSecond = -40.0f;
    // Seven dots, one unit apart from x = -3 to 3, with heights scattered around 6 by at most 0.5.
    // The sine gives an uneven look that is the same on each run; for i = 1, y is 6 + 0.5 ·
    // sin(1.7), about 6.5.
    for (int i = 0; i < 7; ++i) {
        const float x = -3.0f + static_cast<float>(i) * 1.0f;
        const float y = 4.0f + 0.5f * std::sin(static_cast<float>(i) * 1.7f);
        Sprite("Dot", {x, y + 2.0f, 7.2f}, {0.16f, 0.16f}, UIBuilder::Hex(0xFFFFFF, 0.6f),
               ESpriteShape::Circle);
    }

    // A cloud: a closed spline through six points with smooth handles, filled and outlined.
    auto* cloud = GameObject::Create("Cloud");
    cloud->transform().SetPosition({0.0f, 3.5f, 6.5f});
    cloud->transform().SetLocalScale({1.45f, 1.45f, 1.0f});
    auto* shape = cloud->AddComponent<engine::SpriteShapeRenderer>();
    const std::array<glm::vec2, 6> corners{
        {{-1.6f, -0.3f}, {-1.0f, 0.5f}, {0.0f, 0.8f}, {1.1f, 0.5f}, {1.6f, -0.3f}, {0.0f, -0.55f}}};
    // Each handle follows the line between the two neighbouring corners, with wrap-around because
    // the outline is closed. For i = 0 the neighbours are (-1, 0.5) and (0, -0.55), giving the
    // tangent (-0.22, 0.231). The size is added before subtracting 1 because the index is unsigned
    // and would wrap to a huge number at 0.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 next = corners[(i + 1) % corners.size()];
        const glm::vec2 prev = corners[(i + corners.size() - 1) % corners.size()];
        const glm::vec2 tangent = (next - prev) * 0.22f;
        // The two handles are equal and opposite, so the outline passes through the corner without
        // a kink.
        shape->points.push_back({corners[i], -tangent, tangent});
    }
    shape->fillColour = UIBuilder::Hex(0xFFFFFF, 0.92f);
    shape->outlineWidth = 0.07f;
    shape->outlineColour = UIBuilder::Hex(0x9AA6FF);

    // The world label on the cloud: Chinese and Latin glyphs from one atlas.
    auto* label = GameObject::Create("WorldLabel");
    // The label is 0.1 nearer the camera than the cloud, so it is not on the same plane. It is a
    // separate root object, not the cloud's child, and so does not take on the cloud's 1.45 scale.
    label->transform().SetPosition({0.0f, 3.55f, 6.4f});
    auto* text = label->AddComponent<engine::TextRenderer>();
    text->text = "你好，渲染器！\nHello, renderer";
    text->lineHeight = 0.5f;
    text->style.pixelSize = 64;
    text->style.align = engine::ETextAlign::Center;
    text->colour = UIBuilder::Hex(0x23265E);
}

// Overlay: the header and a bottom card with what is on screen and the frame's statistics.
void MakeOverlay() {
    engine::Canvas* canvas = DemoChrome::MakeOverlay("渲染演示", "Render · 网格 灯光 精灵 文字");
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
                         .text = "车床瓶子 · 方块 · 圆柱 · 线条 · 样条 · SDF",
                         .fontSize = 34,
                         .colour = DemoChrome::Ink()});
    engine::Text* stats = UIBuilder::MakeText(card->transform(), "Stats",
                                              {.anchor = {0.5f, 0.5f},
                                               .position = {0, -34},
                                               .size = {920, 50},
                                               .text = "",
                                               .fontSize = 30,
                                               .colour = DemoChrome::InkSoft()});
    canvas->gameObject().AddComponent<FrameStatsLabel>()->label = stats;
}

} // namespace

// The scene argument is not used; everything is made through GameObject::Create. The three section
// builders at the end pass nothing to one another.
void RenderDemoScene::Build(engine::Scene&) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColour = SKY;
    camera->lens.fieldOfView = 52.0f;
    // With the 14-degree downward tilt the centre of view drops about 2.6 units over the 10.5 to
    // the origin, passing some 2 units above it. That leaves room for the backdrop over the
    // turntable, so height, distance and tilt should be changed together.
    cameraObject->transform().SetPosition({0.0f, 4.6f, -10.5f});
    cameraObject->transform().SetEulerAngles({14.0f, 0.0f, 0.0f});

    // Light from the upper left, slightly behind the camera, so the fronts are lit and the sides shaded.
    auto* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 0.75f;

    MakeTurntable();
    MakeBackdrop();
    MakeOverlay();
}

} // namespace demo
