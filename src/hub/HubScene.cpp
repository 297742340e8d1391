// The hub's layout, in reference pixels on a 1080 × 1920 design area that FitInParent keeps whole on
// taller (9:19.5) and wider (3:4) screens. Sections: palette, card art, cards, channel entries, Build.
#include "hub/HubScene.h"

#include "channel/ADManager.h"
#include "channel/TimeGame.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "hub/BGManager.h"
#include "hub/EmailManager.h"
#include "hub/LodingScene.h"
#include "hub/MoreGameManager.h"
#include "hub/PolicyManager.h"
#include "hub/ZhuxiaoManager.h"

namespace hub {

using engine::ESpriteShape;
using engine::Transform;
using engine::UIBuilder;

namespace {

// Palette: one deep background, one bright colour per game, white type.
const glm::vec4 BACKGROUND = UIBuilder::Hex(0x23265E);
const glm::vec4 INK = UIBuilder::Hex(0xFFFFFF);
const glm::vec4 INK_SOFT = UIBuilder::Hex(0xC9CEF5);
const glm::vec4 SKYHOP = UIBuilder::Hex(0x3FA7F5);
const glm::vec4 PUZZ = UIBuilder::Hex(0xFF8A3D);
const glm::vec4 MERGE = UIBuilder::Hex(0x5CC977);
const glm::vec4 PHYSICS = UIBuilder::Hex(0xA66CFF);
// Cards sit at x ±250 and y ±300, so this size leaves gaps of 30 between columns and 40 between
// rows. The grid measures 970 × 1160 and fits the 1080 × 1220 content area; a larger card must be
// checked against both.
const glm::vec2 CARD_SIZE{470, 560};
constexpr float HEADER_HEIGHT = 380;
constexpr float FOOTER_HEIGHT = 300;
// At the reference height the cards' band is 1920 - 380 - 300 = 1240 tall, so this content fits
// with 20 to spare.
constexpr float CARDS_HEIGHT = 1220;

/// A band of the screen (anchored as given) holding a design-sized content area that shrinks to fit it.
/// Returns the content; offset moves the band's centre.
Transform& Band(Transform& root, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                glm::vec2 pivot, glm::vec2 sizeDelta, glm::vec2 designSize, glm::vec2 offset = {0, 0}) {
    // Two nested rectangles do the work: the outer one follows the screen through its anchors,
    // while the inner one keeps the design size, so children can be placed in fixed coordinates.
    auto* band = engine::GameObject::Create<engine::RectTransform>(name, &root);
    auto& rt = UIBuilder::Rect(*band);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    // Along a stretched axis this is added to the anchored span: 0 keeps the full span and a
    // negative value shortens it. Along an unstretched axis it is the size itself.
    rt.SetSizeDelta(sizeDelta);
    rt.SetAnchoredPosition(offset);
    auto* content = UIBuilder::MakeRect(band->transform(), "Content", {0.5f, 0.5f}, {0, 0}, designSize);
    // The fitter gets the same size as the rectangle above; the two must stay equal for the
    // content to fill its band correctly.
    content->AddComponent<engine::FitInParent>()->designSize = designSize;
    return content->transform();
}

// Positions are offsets from the parent's centre with y pointing up, so art can be drawn around
// {0, 0}.
engine::Image* Shape(Transform& parent, glm::vec2 at, glm::vec2 size, glm::vec4 colour,
                     ESpriteShape shape = ESpriteShape::RoundedRect, float radius = 0) {
    auto* image = UIBuilder::MakeImage(parent, "Art",
                                       {.anchor = {0.5f, 0.5f},
                                        .position = at,
                                        .size = size,
                                        .colour = colour,
                                        .shape = shape,
                                        .radius = radius});
    // Art lies over the card's image, so it must not catch the clicks meant for the card's button.
    image->raycastTarget = false;
    return image;
}

// Card art: small pictures of each game made of shapes, drawn in the card's upper part.
void DrawBottle(Transform& art) {
    // The bottle's parts hang on this node so that one rotation tilts them together; the table and
    // the motion marks are placed on art itself and stay level.
    auto* tilt = UIBuilder::MakeRect(art, "Bottle", {0.5f, 0.5f}, {0, 0}, {1, 1});
    tilt->transform().SetLocalEulerAngles({0, 0, -18});
    Shape(art, {0, -120}, {300, 24}, UIBuilder::Hex(0x1C5E93, 0.8f), ESpriteShape::RoundedRect, 12); // table
    Shape(tilt->transform(), {0, -20}, {110, 190}, UIBuilder::Hex(0xE9F6FF), ESpriteShape::RoundedRect, 40);
    Shape(tilt->transform(), {0, 95}, {54, 70}, UIBuilder::Hex(0xE9F6FF), ESpriteShape::RoundedRect, 18);
    Shape(tilt->transform(), {0, 138}, {64, 26}, UIBuilder::Hex(0xFF5A6E), ESpriteShape::RoundedRect, 10);
    Shape(tilt->transform(), {0, -30}, {110, 56}, UIBuilder::Hex(0x7CC8FF), ESpriteShape::Rect); // label
    Shape(art, {120, 90}, {36, 36}, UIBuilder::Hex(0xFFFFFF, 0.6f), ESpriteShape::Ring, 6);      // motion
    Shape(art, {-120, 60}, {22, 22}, UIBuilder::Hex(0xFFFFFF, 0.5f), ESpriteShape::Circle);
}

void DrawBlocks(Transform& art) {
    const glm::vec4 colours[] = {UIBuilder::Hex(0xFFD35C), UIBuilder::Hex(0xFFFFFF, 0.9f),
                                 UIBuilder::Hex(0xB93B12)};
    // 0 marks an empty cell, drawn as a faint square; 1 to 3 pick colours[kind - 1]. Row 0 is the
    // top row.
    const int pattern[4][4] = {{1, 1, 0, 2}, {0, 1, 2, 2}, {0, 0, 1, 2}, {2, 0, 0, 1}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Centres the 4 × 4 grid on the origin: column 0 is at x = -1.5 * 66 = -99 and row 0
            // at y = 99. Squares of 58 on a step of 66 leave gaps of 8.
            const glm::vec2 at{(static_cast<float>(c) - 1.5f) * 66.0f,
                               (1.5f - static_cast<float>(r)) * 66.0f};
            const int kind = pattern[r][c];
            Shape(art, at, {58, 58}, kind == 0 ? UIBuilder::Hex(0xFFFFFF, 0.18f) : colours[kind - 1],
                  ESpriteShape::RoundedRect, 12);
        }
    }
}

void DrawMerge(Transform& art) {
    // The translucent box comes first, so the balls are drawn over it.
    Shape(art, {0, -10}, {280, 250}, UIBuilder::Hex(0xFFFFFF, 0.18f), ESpriteShape::RoundedRect,
          30); // the box
    Shape(art, {-70, -70}, {110, 92}, UIBuilder::Hex(0xFFE066), ESpriteShape::Circle);
    Shape(art, {40, -80}, {90, 90}, UIBuilder::Hex(0xFF7BAC), ESpriteShape::Circle);
    Shape(art, {-10, 30}, {130, 130}, UIBuilder::Hex(0xFFFFFF), ESpriteShape::Circle);
    Shape(art, {85, 20}, {60, 60}, UIBuilder::Hex(0x2E8C4A), ESpriteShape::Circle);
    // The ring shares the centre of the large white ball, so moving one means moving the other.
    Shape(art, {-10, 30}, {60, 60}, UIBuilder::Hex(0x5CC977, 0.6f), ESpriteShape::Ring, 10);
}

void DrawPhysics(Transform& art) {
    // The ramp has its own node so that its slope does not turn the ball or the goal.
    auto* ramp = UIBuilder::MakeRect(art, "Ramp", {0.5f, 0.5f}, {-30, 10}, {1, 1});
    ramp->transform().SetLocalEulerAngles({0, 0, 14});
    Shape(ramp->transform(), {0, 0}, {260, 22}, UIBuilder::Hex(0xFFFFFF, 0.9f), ESpriteShape::RoundedRect,
          11);
    Shape(art, {-110, 70}, {64, 64}, UIBuilder::Hex(0xFFD35C), ESpriteShape::Circle);
    Shape(art, {130, -60}, {90, 70}, UIBuilder::Hex(0xFFFFFF, 0.25f), ESpriteShape::RoundedRect, 14); // goal
    Shape(art, {130, -60}, {90, 70}, UIBuilder::Hex(0xFFFFFF, 0.8f), ESpriteShape::Ring, 6);
}

using ArtFn = void (*)(Transform&);

/// A card: rounded panel, art area, a title and a subtitle. Returns the card's image.
engine::Image* MakeCard(Transform& parent, const std::string& name, glm::vec2 at, glm::vec4 colour,
                        const std::string& title, const std::string& subtitle, ArtFn art) {
    // Same size as the card but 14 lower, so just a strip shows below it. It is made before the
    // card so that it lies behind.
    auto* shadow = Shape(parent, at + glm::vec2(0, -14), CARD_SIZE, UIBuilder::Hex(0x0B0C2A, 0.45f),
                         ESpriteShape::RoundedRect, 56);
    (void)shadow;
    // Made directly rather than through Shape, which would switch off raycastTarget; a game card's
    // button needs its image to receive clicks.
    engine::Image* card = UIBuilder::MakeImage(parent, name,
                                               {.anchor = {0.5f, 0.5f},
                                                .position = at,
                                                .size = CARD_SIZE,
                                                .colour = colour,
                                                .shape = ESpriteShape::RoundedRect,
                                                .radius = 56});
    // Hung from the card's top edge: with a centre at -190 and a height of 300, the panel runs
    // from 40 to 340 below the top. That leaves the lowest 220 of the card's 560 for the texts,
    // which are anchored to the bottom edge.
    auto* artRoot =
        UIBuilder::MakeRect(card->transform(), "Illustration", {0.5f, 1.0f}, {0, -190}, {400, 300});
    Shape(artRoot->transform(), {0, 0}, {400, 300}, UIBuilder::Hex(0xFFFFFF, 0.14f),
          ESpriteShape::RoundedRect, 40);
    // Called after the panel is made so that the picture lands on top of it. The drawing must stay
    // within 400 × 300 around the centre to keep inside the panel.
    art(artRoot->transform());
    UIBuilder::MakeText(card->transform(), "Title",
                        {.anchor = {0.5f, 0.0f},
                         .position = {0, 150},
                         .size = {440, 80},
                         .text = title,
                         .fontSize = 60,
                         .colour = INK});
    UIBuilder::MakeText(card->transform(), "Subtitle",
                        {.anchor = {0.5f, 0.0f},
                         .position = {0, 88},
                         .size = {440, 50},
                         .text = subtitle,
                         .fontSize = 34,
                         .colour = UIBuilder::Hex(0xFFFFFF, 0.8f)});
    return card;
}

// Makes the whole card one button and returns it, so that the caller decides which launch method a
// click runs.
engine::Button* MakeGameCard(Transform& parent, const std::string& name, glm::vec2 at, glm::vec4 colour,
                             const std::string& title, const std::string& subtitle, ArtFn art) {
    engine::Image* card = MakeCard(parent, name, at, colour, title, subtitle, art);
    auto* button = card->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = card;
    return button;
}

// Unlike the other cards this one is no button itself: it carries three level buttons, each
// opening the same scene at a different level index.
void MakePhysicsCard(Transform& parent, glm::vec2 at, LodingScene& launcher) {
    engine::Image* card =
        MakeCard(parent, "card-physics", at, PHYSICS, "物理谜题", "Physics Puzzles", DrawPhysics);
    // With no button on the card, its panel takes no clicks; just the level buttons do.
    card->raycastTarget = false;
    // The subtitle gives way to the level buttons.
    card->transform().Find("Subtitle")->gameObject().SetActive(false);
    // Raised from 150 to 170: the title, 80 high, now ends at 130, above the buttons, which reach
    // 78 + 42 = 120. At 150 it would end at 110 and overlap them.
    UIBuilder::Rect(card->transform().Find("Title")->gameObject()).SetAnchoredPosition({0, 170});
    // Level indices counted from 0, as LodingBtn stores them. The labels add 1, so index 4 reads
    // 第5关, while the object's name keeps the index, btn-level-4.
    const int levels[] = {0, 4, 8};
    for (int i = 0; i < 3; ++i) {
        const int level = levels[i];
        auto* button = UIBuilder::MakeButton(card->transform(), "btn-level-" + std::to_string(level),
                                             {.anchor = {0.5f, 0.0f},
                                              .position = {(static_cast<float>(i) - 1.0f) * 140.0f, 78},
                                              .size = {120, 84},
                                              .label = "第" + std::to_string(level + 1) + "关",
                                              .colour = INK,
                                              .labelColour = PHYSICS,
                                              .fontSize = 34,
                                              .radius = 26});
        // level is captured by value, so each button keeps its own index after the loop ends.
        // launcher is captured by reference and must still exist when a click arrives; it lives on
        // the canvas root above these buttons.
        button->onClick.Subscribe(&launcher, [&launcher, level] { launcher.LodingBtn(level); });
    }
}

/// A small pill button of the channel entries row.
engine::Button* MakeEntry(Transform& parent, const std::string& name, glm::vec2 at, float width,
                          const std::string& label) {
    // The radius of 38 is half the height of 76, which makes the ends full half circles; change
    // both together.
    return UIBuilder::MakeButton(parent, name,
                                 {.anchor = {0.5f, 0.0f},
                                  .position = at,
                                  .size = {width, 76},
                                  .label = label,
                                  .colour = UIBuilder::Hex(0xFFFFFF, 0.12f),
                                  .labelColour = INK_SOFT,
                                  .fontSize = 30,
                                  .radius = 38});
}

// Two rows measured from the footer's bottom edge: the wide address entry at 200, and four entries
// at 92. The lower row steps by 220 from -330 to 330, so widths of 200 leave gaps of 20 and the
// row stays centred.
void MakeChannelEntries(Transform& content) {
    auto* email = MakeEntry(content, "btn-email", {0, 200}, 640, "客服邮箱");
    // Attach looks for the label among the object's children, so the entry has to be built with
    // its label first.
    EmailManager::Attach(email->gameObject());
    MoreGameManager::Attach(MakeEntry(content, "btn-moregame", {-330, 92}, 200, "更多游戏")->gameObject());
    PolicyManager::Attach(MakeEntry(content, "btn-policy", {-110, 92}, 200, "隐私政策")->gameObject());
    ZhuxiaoManager::Attach(MakeEntry(content, "btn-zhuxiao", {110, 92}, 200, "注销账号")->gameObject());
    // One spare slot keeps the row centred; the exit entry asks the channel's exit flow.
    engine::Button* exit = MakeEntry(content, "btn-exit", {330, 92}, 200, "退出游戏");
    exit->gameObject().SetTag(std::string(engine::Application::LEAVES_APP_TAG));
    // The ad manager is looked up at the click, not while the scene is being built.
    exit->onClick.Subscribe([] { channel::ADManager::Instance().ExitGame(); });
}

} // namespace

// Builds from back to front: camera, canvas and background, then the three bands with their
// contents. The launcher has to exist before the cards, whose click handlers capture it.
void HubScene::Build(engine::Scene&) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColour = BACKGROUND;

    engine::Canvas* canvas = UIBuilder::MakeCanvas("Canvas");
    Transform& root = canvas->transform();
    // Made before the bands so that it stays behind them.
    auto* background = UIBuilder::MakeStretched(root, "Background");
    background->AddComponent<BGManager>();

    // Three bands: the title keeps to the top, the channel entries to the bottom, and the cards take the
    // middle; each band's content shrinks to fit, so taller screens get air and wider ones stay whole.
    auto* launcher = root.gameObject().AddComponent<LodingScene>();
    // One launcher serves all four cards. LodingBtn is the method that reads this name; the other
    // launch methods carry their scene names themselves.
    launcher->ScnenName = "PhysicsLevels";
    // Stretched along the top edge with its pivot there, so the band hangs 380 down from the top
    // at any screen height.
    Transform& header =
        Band(root, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, HEADER_HEIGHT}, {1080, HEADER_HEIGHT});
    // Stretched over the whole screen, then shortened by 680 and moved by (300 - 380) / 2 = -40.
    // At a height of 1920 it spans 300 to 1540, exactly between the footer's top and the header's
    // bottom.
    Transform& middle =
        Band(root, "Cards", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -(HEADER_HEIGHT + FOOTER_HEIGHT)},
             {1080, CARDS_HEIGHT}, {0, (FOOTER_HEIGHT - HEADER_HEIGHT) * 0.5f});
    // Mirrors the header: the pivot on the bottom edge makes the band grow 300 upwards from there.
    Transform& footer =
        Band(root, "Footer", {0, 0}, {1, 0}, {0.5f, 0}, {0, FOOTER_HEIGHT}, {1080, FOOTER_HEIGHT});

    UIBuilder::MakeText(header, "Title",
                        {.anchor = {0.5f, 0.5f},
                         .position = {0, 40},
                         .size = {1000, 150},
                         .text = "Minibox",
                         .fontSize = 128,
                         .colour = INK});
    UIBuilder::MakeText(header, "Subtitle",
                        {.anchor = {0.5f, 0.5f},
                         .position = {0, -70},
                         .size = {1000, 60},
                         .text = "四款小游戏 · 随时开玩",
                         .fontSize = 44,
                         .colour = INK_SOFT});

    // The four cards form a two by two grid around the band's centre, the physics card taking the
    // lower right place.
    MakeGameCard(middle, "btn-skyhop", {-250, 300}, SKYHOP, "瓶子翻转", "Bottle Flip", DrawBottle)
        ->onClick.Subscribe(launcher, [launcher] { launcher->LodingSkyhopBtn(); });
    MakeGameCard(middle, "btn-puzz", {250, 300}, PUZZ, "方块拼图", "Block Puzzle", DrawBlocks)
        ->onClick.Subscribe(launcher, [launcher] { launcher->LodingpuzzBtn(); });
    MakeGameCard(middle, "btn-merge", {-250, -300}, MERGE, "合成球球", "Merge Balls", DrawMerge)
        ->onClick.Subscribe(launcher, [launcher] { launcher->LodingPlumUIBtn(); });
    // Returns nothing to subscribe to, so the launcher is passed in for the level buttons.
    MakePhysicsCard(middle, {250, -300}, *launcher);

    MakeChannelEntries(footer);

    // The timer stands on an object of its own, outside the canvas.
    engine::GameObject::Create("HostTimer")->AddComponent<channel::TimeGame>()->TargetTime = 60.0f;
}

} // namespace hub
