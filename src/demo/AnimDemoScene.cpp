// The animation showcase's layout, in reference pixels on a 1080 × 1660 design area under the header.
// The canvas is a camera canvas (100 canvas units per world unit with the main camera's orthographic
// size), so the burst's emitter can be put at a button's world centre.
// Sections: palette, tweens, animator, particles, sounds, Build.
#include "demo/AnimDemoScene.h"

#include "demo/AnimatorStateLabel.h"
#include "demo/DemoChrome.h"
#include "demo/ParticleFeed.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

namespace demo {

using engine::ESpriteShape;
using engine::GameObject;
using engine::Transform;
using engine::UIBuilder;

namespace {

const glm::vec4 ANIM_BACKGROUND = UIBuilder::Hex(0x23265E);
const glm::vec4 PANEL = UIBuilder::Hex(0x34397F);
const glm::vec4 YELLOW = UIBuilder::Hex(0xFFD35C);
const glm::vec4 PINK = UIBuilder::Hex(0xFF7BAC);
const glm::vec4 MINT = UIBuilder::Hex(0x5CC977);
const glm::vec4 SKY = UIBuilder::Hex(0x3FA7F5);
// The sections place their parts from the centre of this area, y upwards: with a height of 1660 it
// reaches from 830 at the top to -830 at the bottom.
const glm::vec2 DESIGN{1080, 1920 - DemoChrome::HEADER_HEIGHT};
constexpr float ORTHO_SIZE = 9.6f; // half of 1920 canvas units at 100 units per world unit
// Used as a bit number in the culling masks: 1u << 1 = 2 stands for this layer.
constexpr int FX_LAYER = 1;        // "TransparentFX"

// Makes a decorative image placed from its parent's centre. It is taken out of raycasts, so a
// shape lying over a button does not catch the button's clicks.
engine::Image* Shape(Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                     glm::vec4 colour, ESpriteShape shape = ESpriteShape::RoundedRect, float radius = 0) {
    auto* image = UIBuilder::MakeImage(parent, name,
                                       {.anchor = {0.5f, 0.5f},
                                        .position = at,
                                        .size = size,
                                        .colour = colour,
                                        .shape = shape,
                                        .radius = radius});
    image->raycastTarget = false;
    return image;
}

// The position is the centre of a box 900 wide with the text aligned left, so a title at x = 0
// begins at x = -450.
void SectionTitle(Transform& parent, glm::vec2 at, const std::string& text) {
    UIBuilder::MakeText(parent, "SectionTitle",
                        {.anchor = {0.5f, 0.5f},
                         .position = at,
                         .size = {900, 70},
                         .text = text,
                         .fontSize = 44,
                         .colour = DemoChrome::Ink(),
                         .alignment = engine::ETextAnchor::MiddleLeft});
}

void Caption(Transform& parent, glm::vec2 at, const std::string& text) {
    UIBuilder::MakeText(parent, "Caption",
                        {.anchor = {0.5f, 0.5f},
                         .position = at,
                         .size = {300, 50},
                         .text = text,
                         .fontSize = 32,
                         .colour = DemoChrome::InkSoft()});
}

// Tweens: each runs for ever and dies with its object.
void MakeTweens(Transform& body) {
    SectionTitle(body, {0, 740}, "补间 Tweens");
    Shape(body, "TweenWell", {0, 560}, {980, 300}, PANEL, ESpriteShape::RoundedRect, 44);

    // A badge that hops, lands with a squash and hops again: one looping sequence.
    engine::Image* badge = Shape(body, "badge", {-330, 540}, {130, 130}, PINK, ESpriteShape::Circle);
    UIBuilder::MakeLabel(badge->transform(), "Text",
                         {.text = "NEW", .fontSize = 40, .colour = DemoChrome::Ink()});
    Transform& b = badge->transform();
    // The two heights are read here, while the badge is at rest, so each pass ends where it began.
    // The squash widens to 1.18 and flattens to 0.82, which keeps the area about the same (1.18 ×
    // 0.82 ≈ 0.97). One pass takes 0.32 + 0.32 + 0.08 + 0.14 + 0.2 = 1.06 seconds.
    engine::Sequence::Create()
        .Append(
            engine::Tweens::LocalMoveY(b, b.localPosition().y + 70, 0.32f).SetEase(engine::EEase::OutQuad))
        .Append(engine::Tweens::LocalMoveY(b, b.localPosition().y, 0.32f).SetEase(engine::EEase::InQuad))
        .Append(engine::Tweens::Scale(b, glm::vec3(1.18f, 0.82f, 1.0f), 0.08f))
        .Append(engine::Tweens::Scale(b, glm::vec3(1.0f), 0.14f).SetEase(engine::EEase::OutBack))
        .AppendInterval(0.2f)
        .SetLoops(-1)
        .SetTarget(&badge->gameObject());
    Caption(body, {-330, 440}, "弹跳 Bounce");

    // A heart-beat ring: one scale tween played forward and back.
    engine::Image* ring = Shape(body, "pulse", {-110, 560}, {120, 120}, YELLOW, ESpriteShape::Ring, 18);
    // A child of the ring, so the ring's scale carries it along: at 1.25 the 56-unit core shows as
    // 70.
    Shape(ring->transform(), "Core", {0, 0}, {56, 56}, YELLOW, ESpriteShape::Circle);
    engine::Tweens::Scale(ring->transform(), 1.25f, 0.55f)
        .SetEase(engine::EEase::InOutSine)
        .SetLoops(-1, engine::ELoopType::Yoyo);
    Caption(body, {-110, 440}, "往返 Yoyo");

    // Three blocks hopping one after another, then a rest: a sequence of six moves.
    auto* row = UIBuilder::MakeRect(body, "sequence", {0.5f, 0.5f}, {130, 540}, {200, 80});
    // One sequence is shared by the three blocks. Steps appended to it run one after another,
    // which is what makes the blocks take turns; a sequence for each block would start them
    // together.
    auto seq = engine::Sequence::Create();
    const glm::vec4 colours[] = {SKY, MINT, DemoChrome::Accent()};
    for (int i = 0; i < 3; ++i) {
        // The index minus 1 centres the row: x is -70, 0 and 70 for i = 0, 1 and 2. Blocks 56 wide
        // at a step of 70 leave gaps of 14.
        engine::Image* block = Shape(row->transform(), "Block", {(static_cast<float>(i) - 1) * 70.0f, 0},
                                     {56, 56}, colours[i], ESpriteShape::RoundedRect, 14);
        Transform& t = block->transform();
        // The heights are in the row's space, where a block rests at 0, so the second move brings
        // it back to its place before the next block starts.
        seq.Append(engine::Tweens::LocalMoveY(t, 60, 0.16f).SetEase(engine::EEase::OutQuad))
            .Append(engine::Tweens::LocalMoveY(t, 0, 0.16f).SetEase(engine::EEase::InQuad));
    }
    // Added after the loop so that the rest comes once per pass: six moves of 0.16 and the pause
    // make 0.96 + 0.3 = 1.26 seconds. The row is the target because the sequence moves all of its
    // blocks.
    seq.AppendInterval(0.3f).SetLoops(-1).SetTarget(row);
    Caption(body, {130, 440}, "序列 Sequence");

    // A value tween driving a rotation: 0 to 360 degrees, linear, restarting.
    engine::Image* dial = Shape(body, "spinner", {350, 560}, {120, 120}, SKY, ESpriteShape::Circle);
    dial->fillMethod = engine::EImageFill::Radial360;
    // A quarter of the disc is left out; a full plain disc would look the same at every angle and
    // its turning could not be seen.
    dial->fillAmount = 0.75f;
    // The setter below keeps this raw pointer, so the tween must not outlive the dial; naming the
    // dial's object as the target ties the two together.
    Transform* dialTransform = &dial->transform();
    // -360 degrees is the same pose as 0, so the restart shows no jump, and the linear ease keeps
    // the speed even across it: 360 / 1.6 = 225 degrees per second.
    engine::Tweens::Value(0.0f, -360.0f, 1.6f,
                          [dialTransform](float degrees) {
                              dialTransform->SetLocalEulerAngles({0, 0, degrees});
                          })
        .SetEase(engine::EEase::Linear)
        .SetLoops(-1)
        .SetTarget(&dial->gameObject());
    Caption(body, {350, 440}, "数值 Value");
}

// Animator: a panel scaled by the show/hide controller, faded with it by a canvas group.
void MakeAnimatorPanel(Transform& body) {
    SectionTitle(body, {0, 340}, "动画机 Animator");
    engine::Image* panel = UIBuilder::MakeImage(body, "anim-panel",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 190},
                                                 .size = {980, 200},
                                                 .colour = SKY,
                                                 .shape = ESpriteShape::RoundedRect,
                                                 .radius = 44});
    panel->raycastTarget = false;
    // The group sits on the panel itself, so one alpha fades the background, the icon and both
    // texts together.
    auto* group = panel->gameObject().AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    Shape(panel->transform(), "Icon", {-380, 0}, {110, 110}, UIBuilder::Hex(0xFFFFFF, 0.9f),
          ESpriteShape::RoundedRect, 30);
    Shape(panel->transform(), "IconDot", {-380, 0}, {50, 50}, SKY, ESpriteShape::Circle);
    UIBuilder::MakeText(panel->transform(), "Heading",
                        {.anchor = {0.5f, 0.5f},
                         .position = {60, 36},
                         .size = {700, 60},
                         .text = "面板 Panel · ScreenShowHide",
                         .fontSize = 40,
                         .colour = DemoChrome::Ink(),
                         .alignment = engine::ETextAnchor::MiddleLeft});
    engine::Text* state = UIBuilder::MakeText(panel->transform(), "State",
                                              {.anchor = {0.5f, 0.5f},
                                               .position = {60, -34},
                                               .size = {700, 50},
                                               .text = "",
                                               .fontSize = 34,
                                               .colour = UIBuilder::Hex(0xFFFFFF, 0.85f),
                                               .alignment = engine::ETextAnchor::MiddleLeft});
    auto* animator = panel->gameObject().AddComponent<engine::Animator>();
    animator->SetController("anim/ScreenShowHide");
    // The watcher holds plain pointers to the animator and the label. Both belong to the panel, on
    // the same object or a child of it, so they share its lifetime.
    auto* watcher = panel->gameObject().AddComponent<AnimatorStateLabel>();
    watcher->animator = animator;
    watcher->label = state;

    // The controller scales; the group's fade makes the hidden panel read as hidden.
    auto fade = [group](float to) {
        // Ends a fade still under way, found by the group it was started with. Without this,
        // pressing Hide during a show would leave two tweens writing alpha in the same frames.
        engine::Tweens::Kill(group);
        // The getter supplies the starting alpha, so an interrupted fade goes on from where it
        // stood: stopped at 0.6 by Hide, it runs from 0.6 to 0.25 without a jump.
        engine::Tweens::Fade(
            group, [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, to, 0.2f);
    };
    engine::Button* show = UIBuilder::MakeButton(body, "btn-show",
                                                 {.anchor = {0.5f, 0.5f},
                                                  .position = {-250, 30},
                                                  .size = {400, 110},
                                                  .label = "显示 Show",
                                                  .colour = MINT,
                                                  .labelColour = DemoChrome::Ink(),
                                                  .fontSize = 40,
                                                  .radius = 40});
    // The button is passed as the owner of its own handler, so the handler is dropped with it. The
    // trigger name has to match a parameter of the controller set above.
    show->onClick.Subscribe(show, [animator, fade] {
        engine::Log::Info("[DemoAnim] show");
        animator->SetTrigger("show");
        fade(1.0f);
    });
    engine::Button* hide = UIBuilder::MakeButton(body, "btn-hide",
                                                 {.anchor = {0.5f, 0.5f},
                                                  .position = {250, 30},
                                                  .size = {400, 110},
                                                  .label = "隐藏 Hide",
                                                  .colour = UIBuilder::Hex(0x8A8FC7),
                                                  .labelColour = DemoChrome::Ink(),
                                                  .fontSize = 40,
                                                  .radius = 40});
    hide->onClick.Subscribe(hide, [animator, fade] {
        engine::Log::Info("[DemoAnim] hide");
        animator->SetTrigger("hide");
        // Stops at a quarter of the full alpha instead of 0, so the fade alone does not make the
        // panel vanish.
        fade(0.25f);
    });
    // Sends the controller through its show transition once at build, without the log line or the
    // fade of a button press.
    animator->SetTrigger("show");
}

// Particles: a one-shot emitter in world space, moved to the button's centre before each burst.
void MakeBurst(Transform& body) {
    SectionTitle(body, {0, -110}, "粒子 Particles");
    engine::Button* burst = UIBuilder::MakeButton(body, "btn-burst",
                                                  {.anchor = {0.5f, 0.5f},
                                                   .position = {0, -235},
                                                   .size = {520, 130},
                                                   .label = "爆发 Burst!",
                                                   .colour = PINK,
                                                   .labelColour = DemoChrome::Ink(),
                                                   .fontSize = 48,
                                                   .radius = 65});
    // Created apart from the canvas, so its numbers are world units, each worth 100 canvas units:
    // the radius of 0.3 is 30 canvas units, sizes of 0.14 to 0.34 are 14 to 34, and speeds of 3 to
    // 7 are 300 to 700 per second.
    auto* emitter = GameObject::Create("Burst");
    // Puts the particles on the layer that the main camera leaves out and the effects camera
    // draws; on another layer they would be drawn with the main scene.
    emitter->SetLayer(FX_LAYER);
    auto* system = emitter->AddComponent<engine::ParticleSystem>();
    // Together with looping off and a rate of 0, this keeps the emitter silent by itself: the
    // particles come from the Emit call in the click handler.
    system->playOnAwake = false;
    system->looping = false;
    system->rateOverTime = 0;
    // Particles already in flight keep their world positions when the handler moves the emitter
    // for the next burst; in local space they would be dragged along.
    system->simulationSpace = engine::ESimulationSpace::World;
    system->shape = engine::EParticleShape::Sphere;
    system->shapeRadius = 0.3f;
    system->startLifetime = {0.6f, 1.1f};
    system->startSpeed = {3.0f, 7.0f};
    system->startSize = {0.14f, 0.34f};
    system->gravityModifier = 0.8f;
    system->startColor = YELLOW;
    system->startColorMax = PINK;
    // Makes startColor and startColorMax the two ends of a random pick, so one burst mixes shades
    // from yellow to pink.
    system->randomColorBetween = true;
    // Leaves room for quick clicking: six bursts of 60 make 360. A seventh would reach the limit
    // only if all seven came within the longest lifetime, 1.1 seconds.
    system->maxParticles = 400;
    // A factor on the starting size over the particle's life, from 1 down to 0.2: a particle that
    // starts at 0.34 ends at 0.068.
    system->sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    // White keys leave the starting colour as it is, so only the alpha changes: full until 70
    // percent of the life, then down to 0. A particle living 1.1 seconds starts to fade at 0.77.
    system->colorOverLifetime.keys = {
        {0.0f, glm::vec4(1.0f)}, {0.7f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    emitter->AddComponent<engine::ParticleRenderer>()->shape = ESpriteShape::Circle;
    emitter->AddComponent<ParticleFeed>();
    engine::RectTransform* at = &UIBuilder::Rect(burst->gameObject());
    // Keeps the rect and reads its centre at each click, so the burst follows the place the layout
    // has given the button by then instead of the one it had at build time. The rect belongs to
    // the button that owns the handler.
    burst->onClick.Subscribe(burst, [system, at] {
        engine::Log::Info("[DemoAnim] burst");
        glm::vec3 centre = at->WorldCenter();
        centre.z -= 1.0f; // in front of the canvas plane
        // The move has to come before Emit, because particles are born around the emitter's
        // position at that moment.
        system->transform().SetPosition(centre);
        system->Emit(60);
    });
}

// Sounds: one source plays every button's clip as a one-shot, so sounds may overlap.
void MakeSounds(Transform& body) {
    SectionTitle(body, {0, -380}, "音效 Sounds");
    // One object apart from the buttons holds the source, and the six handlers share it through a
    // plain pointer.
    auto* speaker = GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    speaker->playOnAwake = false;
    // Indexed by the sound's number in the loop below, so this list needs at least as many colours
    // as SOUNDS has names; a sound added there needs a colour here.
    const glm::vec4 colours[] = {SKY, YELLOW, MINT, DemoChrome::Accent(), PINK, UIBuilder::Hex(0xA66CFF)};
    for (std::size_t i = 0; i < AnimDemoScene::SOUNDS.size(); ++i) {
        const std::string name(AnimDemoScene::SOUNDS[i]);
        // Fills a grid of three columns row by row: the remainder gives the column and the
        // whole-number quotient the row. For i = 4 that is column 1 and row 1, so x = 0 and y =
        // -500 - 140 = -640. Buttons of 310 by 115 leave gaps of 20 across and 25 down.
        const glm::vec2 at{(static_cast<float>(i % 3) - 1.0f) * 330.0f,
                           -500.0f - static_cast<float>(i / 3) * 140.0f};
        engine::Button* button = UIBuilder::MakeButton(body, "sound-" + name,
                                                       {.anchor = {0.5f, 0.5f},
                                                        .position = at,
                                                        .size = {310, 115},
                                                        .label = name,
                                                        .colour = colours[i],
                                                        .labelColour = UIBuilder::Hex(0x141634),
                                                        .fontSize = 34,
                                                        .radius = 36});
        // The name is captured by value because the loop's string is gone long before the first
        // click.
        button->onClick.Subscribe(button, [speaker, name] {
            engine::Log::Info("[DemoAnim] sound {}", name);
            // Looked up at the click and not at build time, so the buttons can be made before the
            // clips exist; a name without a clip plays nothing.
            if (auto clip = engine::AudioClipLibrary::Get(name)) {
                speaker->PlayOneShot(clip);
            }
        });
    }
    UIBuilder::MakeText(body, "Hint",
                        {.anchor = {0.5f, 0.5f},
                         .position = {0, -800},
                         .size = {900, 50},
                         .text = "声音在启动时合成 · synthesised at start",
                         .fontSize = 30,
                         .colour = DemoChrome::InkSoft()});
}

} // namespace

// Sets up two cameras that share one view, then the canvas, then the header and the four sections.
// The cameras come first because the canvas is placed and sized by the main one.
void AnimDemoScene::Build(engine::Scene&) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColour = ANIM_BACKGROUND;
    camera->lens.projection = engine::EProjection::Orthographic;
    camera->lens.orthographicSize = ORTHO_SIZE;
    // Clears one bit and keeps the rest: the particles' layer is left to the effects camera, so
    // they are not drawn twice.
    camera->cullingMask = ~(1u << FX_LAYER);

    // The effects camera draws only the particles, over what the main camera (and its canvas) drew.
    auto* fxObject = GameObject::Create("FX Camera");
    fxObject->transform().SetPosition({0, 0, -10});
    auto* fx = fxObject->AddComponent<engine::Camera>();
    // Copied after the projection and size are set. With the same lens and position, a particle at
    // a button's world centre appears over that button.
    fx->lens = camera->lens;
    // Clears depth but keeps the colours, so the main camera's picture stays visible under the
    // particles.
    fx->clearFlags = engine::ECameraClear::DepthOnly;
    // Cameras draw in order of depth, so the higher value puts this one after the main camera.
    fx->depth = 1;
    fx->cullingMask = 1u << FX_LAYER;

    engine::Canvas* canvas = UIBuilder::MakeCanvas("Canvas");
    canvas->renderMode = engine::ECanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    // Measured from the camera at z = -10, so the canvas plane lies at z = 0, and the burst, moved
    // 1 towards the camera, at z = -1.
    canvas->planeDistance = 10;
    // Called once mode, camera and distance are set, so that the canvas has its size and place
    // before anything is built under it; MakeTweens already reads a local position while building.
    canvas->UpdateLayout();
    Transform& root = canvas->transform();
    DemoChrome::MakeHeader(root, "动画演示", "Anim · 补间 动画机 粒子 音效");
    // The area under the header has its centre half a header below the screen's centre, hence the
    // last offset: a header of 1920 - 1660 = 260 moves it down by 130.
    Transform& body =
        DemoChrome::Band(root, "Body", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -DemoChrome::HEADER_HEIGHT}, DESIGN,
                         {0, -DemoChrome::HEADER_HEIGHT * 0.5f});
    MakeTweens(body);
    MakeAnimatorPanel(body);
    MakeBurst(body);
    MakeSounds(body);
}

} // namespace demo
