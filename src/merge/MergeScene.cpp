// MergeScene's sections: world, manager, heads-up display, start screen, end screen, info panel, banner.
// Canvas units are the 1080 × 1920 reference screen; the world is in box units (the box's inside spans
// x −2.9 to 2.9, the spawn point is at y 4.25).
#include "merge/MergeScene.h"

#include "merge/BoxView.h"
#include "merge/Circle.h"
#include "merge/MergeStrings.h"
#include "merge/PlumGameManager.h"
#include "merge/TouchField.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

#include <array>

namespace merge {

namespace {

using engine::UIBuilder;

constexpr glm::vec4 INK{0.36f, 0.2f, 0.12f, 1.0f};       // warm dark brown for texts on light cards
constexpr glm::vec4 CARD{1.0f, 0.97f, 0.9f, 0.97f};      // cream cards
constexpr glm::vec4 ACCENT{0.95f, 0.45f, 0.2f, 1.0f};    // orange buttons
constexpr glm::vec4 ACCENT_2{0.35f, 0.68f, 0.35f, 1.0f}; // green buttons
constexpr glm::vec4 WOOD{0.77f, 0.48f, 0.29f, 1.0f};     // the box's colour, for the score plates
// Has to agree with the seven controllers in Circle::ControllerFor, the places listed in
// BuildStartScreen and the texts "look1" to "look7".
constexpr int LOOK_SETS = 7;

glm::vec4 Hex(unsigned rgb, float alpha = 1.0f) {
    return UIBuilder::Hex(rgb, alpha);
}

/// A button whose click runs fn, with a centred label.
engine::Button* MakeButton(engine::Transform& parent, const std::string& name, const engine::UIButtonDef& def,
                           const engine::Object* owner, std::function<void()> fn) {
    engine::Button* button = UIBuilder::MakeButton(parent, name, def);
    // An empty fn leaves the click unbound. MakeLookButton relies on this: its handlers need the
    // complete set of rings, so BuildStartScreen subscribes them afterwards.
    if (fn) {
        button->onClick.Subscribe(owner, std::move(fn));
    }
    return button;
}

// ---- world ---------------------------------------------------------------------------------------------

bool BuildWorld() {
    // Two steps can fail here, reading the template and instantiating it. Each logs its own error
    // and returns false, on which Build stops before making a manager or a canvas.
    const auto prefab = engine::Resources::LoadPrefab(MergeScene::WORLD);
    if (!prefab) {
        engine::Log::Error("[MergeScene] the world template '{}' cannot be read from {}", MergeScene::WORLD,
                           engine::Resources::Root().string());
        return false;
    }
    std::string error;
    // The template's children are created without a parent. An empty result counts as a failure
    // and its error text is logged.
    if (prefab->InstantiateChildren(nullptr, error).empty()) {
        engine::Log::Error("[MergeScene] {}", error);
        return false;
    }
    return true;
}

/// The next piece, shown small beside the score: a copy of the piece template that never plays.
void BuildPreview(engine::GameObject& holder) {
    // In the world, like the piece it shows: a plate, the caption and the piece, at the top right.
    auto* plate = engine::GameObject::Create("Plate", &holder.transform());
    plate->transform().SetLocalPosition({0.0f, 0.35f, 0.1f});
    auto* plateSprite = plate->AddComponent<engine::SpriteRenderer>();
    plateSprite->shape = engine::ESpriteShape::RoundedRect;
    plateSprite->size = {3.0f, 3.0f};
    plateSprite->radius = 0.5f;
    plateSprite->colour = Hex(0xFFF4E0, 0.92f);
    // Sorting orders stack the preview: plate 7, caption 8, and the piece's sprites above both
    // once they are raised below.
    plateSprite->sortingOrder = 7;
    auto* caption = engine::GameObject::Create("Caption", &holder.transform());
    caption->transform().SetLocalPosition({0.0f, 1.25f, 0.0f});
    auto* text = caption->AddComponent<engine::TextRenderer>();
    text->text = MergeStrings::Tr("next");
    text->colour = WOOD;
    text->lineHeight = 0.62f;
    text->sortingOrder = 8;
    engine::GameObject* copy = engine::Resources::Instantiate(MergeScene::PIECE, &holder.transform());
    // Without the piece template the plate and its caption remain, and the preview simply has no
    // piece.
    if (copy == nullptr) {
        return;
    }
    copy->SetName("Piece");
    // Circle looks for the tag "Circle" on whatever it touches, so the copy must not carry it or
    // it would count as a piece to merge with.
    copy->SetTag("Untagged");
    if (auto* logic = copy->GetComponent<Circle>()) {
        // With its logic disabled the copy does not follow the pointer or take part in merging.
        logic->SetEnabled(false);
    }
    // Drop normally hides the guide line, but the copy is never dropped, so it is hidden by hand.
    if (engine::Transform* line = copy->transform().Find("DropLine")) {
        line->gameObject().SetActive(false);
    }
    copy->transform().SetLocalPosition({0.0f, -0.1f, 0.0f});
    // Drawn over its plate: every sprite of the copy a few orders up.
    for (auto* sprite : copy->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Adding instead of assigning keeps the order among the copy's own sprites: orders 1 and 2
        // become 13 and 14, both above the caption's 8.
        sprite->sortingOrder += 12;
    }
    // The copy itself stays active; whether the preview is seen is decided by switching its
    // holder.
    copy->SetActive(true);
}

// ---- manager -------------------------------------------------------------------------------------------

PlumGameManager* BuildManager() {
    auto* object = engine::GameObject::Create("PlumGameManager");
    auto* manager = object->AddComponent<PlumGameManager>();
    // These two are template names, not loaded objects; the manager needs them, together with the
    // pool size, to make its pieces and effects.
    manager->circlePrefab = MergeScene::PIECE;
    manager->effectPrefab = MergeScene::EFFECT;
    manager->poolSize = MergeScene::POOL_SIZE;
    // Both groups come from the world template, which is why the world has to be built before the
    // manager. A group that is not found leaves its reference empty.
    if (engine::GameObject* group = engine::GameObject::Find("CircleGroup")) {
        manager->circleGroup = &group->transform();
    }
    if (engine::GameObject* group = engine::GameObject::Find("EffectGroup")) {
        manager->effectGroup = &group->transform();
    }
    auto* audio = object->AddComponent<engine::AudioSource>();
    audio->playOnAwake = false;
    manager->audio = audio;
    // Clicks get a source of their own with a fixed clip, so a handler can play one without
    // changing the clip on the manager's general source.
    auto* click = object->AddComponent<engine::AudioSource>();
    click->playOnAwake = false;
    click->clip = engine::AudioClipLibrary::Get("merge_button");
    manager->ButtonDowm = click;
    manager->Touch = engine::AudioClipLibrary::Get("merge_touch");
    manager->End = engine::AudioClipLibrary::Get("merge_end");
    manager->Win = engine::AudioClipLibrary::Get("merge_win");
    manager->Btn = engine::AudioClipLibrary::Get("merge_button");
    manager->Remove = engine::AudioClipLibrary::Get("merge_remove");
    return manager;
}

// ---- heads-up display ----------------------------------------------------------------------------------

/// A label over a plate, with the number below it; returns the number's text.
engine::Text* MakeScorePlate(engine::Transform& parent, const std::string& name, glm::vec2 anchor,
                             glm::vec2 position, const std::string& caption, engine::Text** captionOut) {
    engine::Image* plate = UIBuilder::MakeImage(parent, name,
                                                {.anchor = anchor,
                                                 .position = position,
                                                 .size = {250, 150},
                                                 .colour = Hex(0xFFF4E0, 0.92f),
                                                 .shape = engine::ESpriteShape::RoundedRect,
                                                 .radius = 40});
    // Lets presses pass through the plate to whatever lies beneath it.
    plate->raycastTarget = false;
    engine::Text* label = UIBuilder::MakeText(
        plate->transform(), "Label",
        {.position = {0, 38}, .size = {240, 50}, .text = caption, .fontSize = 34, .colour = WOOD});
    // The caption is handed out only on request, since the return value is already taken by the
    // number's text.
    if (captionOut != nullptr) {
        *captionOut = label;
    }
    return UIBuilder::MakeText(
        plate->transform(), "Value",
        {.position = {0, -22}, .size = {240, 70}, .text = "0", .fontSize = 54, .colour = INK});
}

// Hangs the score band under the given parent and gives the manager the texts it has to update.
// Build passes the play group here, so the band appears and disappears with play.
void BuildHud(engine::Transform& canvas, PlumGameManager& manager) {
    // The score stands on top, centred; the best score at the left, the next piece at the right.
    auto* band = UIBuilder::MakeRect(canvas, "Hud", {0.5f, 1.0f}, {0, -140}, {0, 260});
    auto& bandRect = UIBuilder::Rect(*band);
    // With the horizontal anchors at 0 and 1, the width in the size delta is added to the parent's
    // width: 0 means exactly as wide as the parent, while the height stays 260.
    bandRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bandRect.SetSizeDelta({0, 260});
    engine::Text* score = UIBuilder::MakeText(
        band->transform(), "ScoreText",
        {.position = {0, 10}, .size = {420, 150}, .text = "0", .fontSize = 110, .colour = Hex(0xE0622D)});
    // The score starts hidden, as do the best score's caption and number below. The manager holds
    // references to all three, through which they can be shown.
    score->gameObject().SetActive(false);
    manager.scoreText = score;
    engine::Text* best = nullptr;
    engine::Text* bestValue =
        MakeScorePlate(band->transform(), "Best", {0.0f, 0.5f}, {170, 0}, MergeStrings::Tr("best"), &best);
    best->gameObject().SetActive(false);
    bestValue->gameObject().SetActive(false);
    // The names are easily mixed up: bestScoreText is the caption and maxScoreText is the number
    // under it.
    manager.bestScoreText = best;
    manager.maxScoreText = bestValue;
}

// Builds what is pressed during play, the field first and the bar after it. The bar reaches into
// the field's area and, as the later sibling, lies on top, so its buttons get their presses before
// the field does.
void BuildPlayControls(engine::Transform& canvas, PlumGameManager& manager) {
    auto* group = UIBuilder::MakeStretched(canvas, "MainGame");
    // The play field: every press under the score band holds the waiting piece, every release drops it.
    engine::Image* field = UIBuilder::MakeImage(
        group->transform(), "PlayField",
        {.size = {0, 0}, .colour = Hex(0xFFFFFF, 0.0f), .shape = engine::ESpriteShape::Rect});
    // The field is invisible through its alpha of 0 but stays a target for presses.
    auto& rt = UIBuilder::Rect(field->gameObject());
    rt.SetAnchors({0, 0}, {1, 1});
    // The pivot at the bottom edge puts the whole reduction of 300 at the top: a parent 1920 high
    // gives a field 1620 high, standing on the bottom. A centred pivot would leave 150 free at
    // either end.
    rt.SetPivot({0.5f, 0.0f});
    rt.SetSizeDelta({0, -300});
    rt.SetAnchoredPosition({0, 0});
    field->gameObject().AddComponent<TouchField>()->gameManager = &manager;
    // The bar under the box: back to the hub, the clear-the-box reward, the rules.
    auto* bar = UIBuilder::MakeRect(group->transform(), "Bar", {0.5f, 0.0f}, {0, 95}, {0, 150});
    auto& barRect = UIBuilder::Rect(*bar);
    // Anchored along the bottom edge in the same way as the score band along the top: full width,
    // fixed height.
    barRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    barRect.SetSizeDelta({0, 150});
    MakeButton(bar->transform(), "btn-back",
               {.position = {-380, 0},
                .size = {220, 110},
                .label = MergeStrings::Tr("back"),
                .colour = CARD,
                .labelColour = INK,
                .fontSize = 40,
                .radius = 55},
               &manager, [m = &manager] {
                   // The handler captures the manager's plain pointer and is subscribed with the
                   // manager as owner; the other handlers of this scene follow the same pattern.
                   m->ButtonDowmMusic();
                   m->RetureMain();
               });
    MakeButton(bar->transform(), "btn-boom",
               {.position = {0, 0},
                .size = {300, 110},
                .label = "▶ " + MergeStrings::Tr("boom"),
                .colour = ACCENT,
                .labelColour = Hex(0xFFFFFF),
                .fontSize = 44,
                .radius = 55},
               &manager, [m = &manager] { m->ItemBoom(); });
    MakeButton(bar->transform(), "btn-info",
               {.position = {380, 0},
                .size = {110, 110},
                .label = "?",
                .colour = CARD,
                .labelColour = INK,
                .fontSize = 56,
                .radius = 55},
               &manager, [m = &manager] {
                   // The source is a reference that may be empty, and the panel has to open even
                   // when no sound can be played.
                   if (engine::AudioSource* click = m->ButtonDowm.Get()) {
                       click->Play();
                   }
                   m->InfoBtton();
               });
    group->SetActive(false);
    // Build reads this reference straight afterwards to hang the score band under the group, so it
    // has to be set by the time this method returns.
    manager.mainGameGroup = group;
}

// ---- start screen --------------------------------------------------------------------------------------

/// The body colour a look set gives a level, read from its controller (white when it cannot be read).
glm::vec4 LookColour(int modNum, int level) {
    // A number outside 1 to 7 gives an empty path here. If no controller loads from the path, the
    // colour falls back to white.
    auto controller = engine::AnimatorController::Load(Circle::ControllerFor(modNum));
    // The level is used as an index into the states, so the controller has to list them in level
    // order. With ten states, levels 0 to 9 pass and 10 gives white.
    if (!controller || level >= static_cast<int>(controller->states().size())) {
        return glm::vec4(1.0f);
    }
    for (const engine::AnimationTrack& track :
         controller->states()[static_cast<std::size_t>(level)].clip.tracks) {
        // An empty path means the track drives the piece's own object and not one of its children,
        // so the colour of a child such as an eye is not picked up by mistake.
        if (track.path.empty() && track.property == "spriteColour") {
            // The first key is the colour the state begins with; later keys are ignored.
            return track.keys.front().value.number;
        }
    }
    return glm::vec4(1.0f);
}

/// A look button: three of the set's pieces in a row and its name. The chosen one has a ring.
engine::GameObject* MakeLookButton(engine::Transform& parent, int modNum, glm::vec2 position,
                                   PlumGameManager& manager, std::vector<engine::GameObject*>& rings) {
    // Made without a click function, because a click has to change the rings of all the looks and
    // those do not exist yet.
    engine::Button* button =
        MakeButton(parent, "btn-mod-" + std::to_string(modNum),
                   {.position = position, .size = {290, 200}, .colour = Hex(0xFFFFFF, 0.9f), .radius = 40},
                   &manager, {});
    engine::Transform& t = button->transform();
    // The ring is a filled shape 10 units larger each way than the 290 by 200 face laid over it,
    // so just a rim of 5 shows on each side.
    engine::Image* ring = UIBuilder::MakeImage(
        t, "Chosen",
        {.size = {300, 210}, .colour = ACCENT, .shape = engine::ESpriteShape::RoundedRect, .radius = 46});
    ring->raycastTarget = false;
    // Placed first among the button's children, so the face and the dots made below are drawn over
    // it.
    ring->transform().SetSiblingIndex(0);
    UIBuilder::MakeImage(t, "Face", {.size = {290, 200}, .colour = Hex(0xFFFAF0), .radius = 40})
        ->raycastTarget = false;
    // Pairs of level and dot size. Levels 1, 4 and 7 stand for the set; the sizes are chosen for
    // the button and are not the pieces' real ones.
    const std::array<std::pair<int, float>, 3> shown{{{1, 56}, {4, 84}, {7, 64}}};
    float x = -92;
    for (const auto& [level, size] : shown) {
        engine::Image* dot = UIBuilder::MakeImage(t, "Level" + std::to_string(level),
                                                  {.position = {x, 26},
                                                   .size = {size, size},
                                                   .colour = LookColour(modNum, level),
                                                   .shape = engine::ESpriteShape::Circle});
        dot->raycastTarget = false;
        // One eye on each side, scaled with the dot: at size 84 they sit 12.6 left and right of
        // the middle, 5.04 above it, and are 10.08 wide.
        for (float side : {-1.0f, 1.0f}) {
            UIBuilder::MakeImage(dot->transform(), "Eye",
                                 {.position = {side * size * 0.15f, size * 0.06f},
                                  .size = {size * 0.12f, size * 0.12f},
                                  .colour = Hex(0x33211F),
                                  .shape = engine::ESpriteShape::Circle})
                ->raycastTarget = false;
        }
        // Starting from -92, the three dots land at -92, 0 and 92, centred on the button.
        x += 92;
    }
    UIBuilder::MakeText(t, "Name",
                        {.position = {0, -58},
                         .size = {270, 60},
                         .text = MergeStrings::Tr("look" + std::to_string(modNum)),
                         .fontSize = 40,
                         .colour = INK});
    // The position in this list is the look's number less one, because the looks are made in order
    // from 1. The click handlers count on it.
    rings.push_back(&ring->gameObject());
    // At first the ring follows the manager's current look, so ModNum has to hold its starting
    // value before the start screen is built.
    ring->gameObject().SetActive(modNum == manager.ModNum);
    return &button->gameObject();
}

/// Stretches a UI object over its parent.
void Stretch(engine::GameObject& object) {
    // With the anchors in opposite corners, a size delta of 0 makes the object exactly as large as
    // its parent, and it follows the parent when that changes size.
    auto& rt = UIBuilder::Rect(object);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
}

/// A centred 1080 × 1920 area that keeps its shape on every screen.
engine::Transform& MakeContent(engine::Transform& parent) {
    // The start, end and info screens place their texts and buttons inside this area, while their
    // dimming layers are stretched over the full group outside it.
    auto* content = UIBuilder::MakeRect(parent, "Content", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    content->AddComponent<engine::FitInParent>();
    return content->transform();
}

// Builds the look choice, the best score and the way into play. The look buttons are made in one
// pass and given their handlers in a second, because each handler needs the rings of all seven.
void BuildStartScreen(engine::Transform& canvas, PlumGameManager& manager) {
    auto* group = UIBuilder::MakeStretched(canvas, "StartGroup");
    engine::Image* dim = UIBuilder::MakeImage(
        group->transform(), "Dim", {.colour = Hex(0xFBE7C6, 0.82f), .shape = engine::ESpriteShape::Rect});
    Stretch(dim->gameObject());
    engine::Transform& content = MakeContent(group->transform());
    UIBuilder::MakeText(content, "Title",
                        {.position = {0, 700},
                         .size = {1000, 170},
                         .text = MergeStrings::Tr("title"),
                         .fontSize = 120,
                         .colour = Hex(0xE0622D)});
    UIBuilder::MakeText(content, "Subtitle",
                        {.position = {0, 590},
                         .size = {1000, 70},
                         .text = MergeStrings::Tr("subtitle"),
                         .fontSize = 38,
                         .colour = INK});
    engine::Image* plate = UIBuilder::MakeImage(
        content, "BestPlate", {.position = {0, 450}, .size = {520, 120}, .colour = CARD, .radius = 60});
    plate->raycastTarget = false;
    UIBuilder::MakeText(plate->transform(), "Label",
                        {.position = {-110, 0},
                         .size = {240, 80},
                         .text = MergeStrings::Tr("best"),
                         .fontSize = 44,
                         .colour = WOOD});
    // The number starts as "0"; the manager keeps the text so that it can write the stored best
    // score there.
    manager.StartScoreText = UIBuilder::MakeText(
        plate->transform(), "StartScoreText",
        {.position = {110, 0}, .size = {240, 90}, .text = "0", .fontSize = 60, .colour = INK});
    UIBuilder::MakeText(content, "Choose",
                        {.position = {0, 320},
                         .size = {800, 70},
                         .text = MergeStrings::Tr("choose"),
                         .fontSize = 44,
                         .colour = INK});
    // Seven looks in rows of three, three and one, centred.
    auto rings = std::make_shared<std::vector<engine::GameObject*>>();
    // Look 1 takes the first place and look 7 stands alone in the third row. Columns are 320 apart
    // for buttons 290 wide, and rows 230 apart for buttons 200 high, so the gap is 30 both ways.
    const std::array<glm::vec2, LOOK_SETS> places{
        {{-320, 170}, {0, 170}, {320, 170}, {-320, -60}, {0, -60}, {320, -60}, {0, -290}}};
    // The handlers live longer than this method, so they keep references that can be tested for a
    // ring that is gone, not plain pointers.
    std::vector<engine::Ref<engine::GameObject>> ringRefs;
    for (int i = 1; i <= LOOK_SETS; ++i) {
        MakeLookButton(content, i, places[static_cast<std::size_t>(i - 1)], manager, *rings);
    }
    for (engine::GameObject* ring : *rings) {
        ringRefs.emplace_back(ring);
    }
    for (int i = 1; i <= LOOK_SETS; ++i) {
        // Finds the button again by the name MakeLookButton gave it, so the two spellings have to
        // stay the same. The result is used without a test because the first pass has just made
        // it.
        auto* button =
            content.Find("btn-mod-" + std::to_string(i))->gameObject().GetComponent<engine::Button>();
        // Each handler takes its own copy of the look number and of the list of rings; capturing
        // the loop variable by reference would leave it dangling.
        button->onClick.Subscribe(&manager, [m = &manager, i, ringRefs] {
            if (engine::AudioSource* click = m->ButtonDowm.Get()) {
                click->Play();
            }
            m->SetMod(i);
            for (std::size_t r = 0; r < ringRefs.size(); ++r) {
                if (engine::GameObject* ring = ringRefs[r].Get()) {
                    // The list starts at 0 and the looks at 1: choosing look 3 lights the ring at
                    // index 2 and puts out the other six.
                    ring->SetActive(static_cast<int>(r) + 1 == i);
                }
            }
        });
    }
    MakeButton(content, "btn-start",
               {.position = {0, -560},
                .size = {560, 170},
                .label = MergeStrings::Tr("play"),
                .colour = ACCENT,
                .labelColour = Hex(0xFFFFFF),
                .fontSize = 68,
                .radius = 85},
               &manager, [m = &manager] {
                   // The click sound is asked for before the game starts, and the same order is
                   // kept by the buttons that restart or leave.
                   m->ButtonDowmMusic();
                   m->GameStart();
               });
    MakeButton(content, "btn-back",
               {.position = {0, -770},
                .size = {300, 110},
                .label = MergeStrings::Tr("back"),
                .colour = CARD,
                .labelColour = INK,
                .fontSize = 42,
                .radius = 55},
               &manager, [m = &manager] {
                   m->ButtonDowmMusic();
                   m->RetureMain();
               });
    // This group is not hidden, unlike play, end, info and banner, because it is the screen the
    // player sees first.
    manager.startGroup = group;
}

// ---- end screen ----------------------------------------------------------------------------------------

void BuildEndScreen(engine::Transform& canvas, PlumGameManager& manager) {
    // Builds the game-over card, hidden, with the two numbers the manager fills in and the two
    // ways on: another round or back to the hub.
    auto* group = UIBuilder::MakeStretched(canvas, "EndGroup");
    engine::Image* dim = UIBuilder::MakeImage(
        group->transform(), "Dim", {.colour = Hex(0x3A2418, 0.55f), .shape = engine::ESpriteShape::Rect});
    Stretch(dim->gameObject());
    engine::Transform& content = MakeContent(group->transform());
    engine::Image* card = UIBuilder::MakeImage(
        content, "Card", {.position = {0, 60}, .size = {860, 900}, .colour = CARD, .radius = 70});
    engine::Transform& t = card->transform();
    UIBuilder::MakeText(t, "Title",
                        {.position = {0, 330},
                         .size = {800, 140},
                         .text = MergeStrings::Tr("gameOver"),
                         .fontSize = 96,
                         .colour = Hex(0xE0622D)});
    // Starts as the bare prefix with no number after it. The manager keeps this text and the best
    // score's text below to write the results.
    manager.subScoreText = UIBuilder::MakeText(t, "subScoreText",
                                               {.position = {0, 150},
                                                .size = {800, 120},
                                                .text = PlumGameManager::SCORE_PREFIX,
                                                .fontSize = 80,
                                                .colour = INK});
    UIBuilder::MakeText(t, "BestLabel",
                        {.position = {0, 20},
                         .size = {800, 60},
                         .text = MergeStrings::Tr("yourBest"),
                         .fontSize = 42,
                         .colour = WOOD});
    manager.MyMaxScoreText = UIBuilder::MakeText(t, "MyMaxScoreText",
                                                 {.position = {0, -50},
                                                  .size = {800, 90},
                                                  .text = PlumGameManager::SCORE_PREFIX,
                                                  .fontSize = 56,
                                                  .colour = INK});
    MakeButton(t, "btn-restart",
               {.position = {0, -200},
                .size = {560, 150},
                .label = MergeStrings::Tr("restart"),
                .colour = ACCENT,
                .labelColour = Hex(0xFFFFFF),
                .fontSize = 60,
                .radius = 75},
               &manager, [m = &manager] {
                   m->ButtonDowmMusic();
                   // Reset is left entirely to the manager; this screen does not hide itself here.
                   m->Reset();
               });
    MakeButton(t, "btn-hub",
               {.position = {0, -360},
                .size = {560, 130},
                .label = MergeStrings::Tr("home"),
                .colour = ACCENT_2,
                .labelColour = Hex(0xFFFFFF),
                .fontSize = 52,
                .radius = 65},
               &manager, [m = &manager] {
                   m->ButtonDowmMusic();
                   m->RetureMain();
               });
    group->SetActive(false);
    manager.endGroup = group;
}

// ---- info panel ----------------------------------------------------------------------------------------

void BuildInfoPanel(engine::Transform& canvas, PlumGameManager& manager) {
    // Builds the rules panel, hidden. The manager gets a reference for opening it, while the close
    // button works on the panel directly.
    auto* group = UIBuilder::MakeStretched(canvas, "CircularGroup");
    engine::Image* dim = UIBuilder::MakeImage(
        group->transform(), "Dim", {.colour = Hex(0x3A2418, 0.5f), .shape = engine::ESpriteShape::Rect});
    // The dimming layer covers the play field and the bar, and as an image that takes presses it
    // keeps them from being used while the rules are open.
    Stretch(dim->gameObject());
    engine::Transform& content = MakeContent(group->transform());
    engine::Image* card = UIBuilder::MakeImage(
        content, "Card", {.position = {0, 40}, .size = {900, 1000}, .colour = CARD, .radius = 70});
    engine::Transform& t = card->transform();
    UIBuilder::MakeText(t, "Title",
                        {.position = {0, 400},
                         .size = {800, 110},
                         .text = MergeStrings::Tr("infoTitle"),
                         .fontSize = 76,
                         .colour = Hex(0xE0622D)});
    // The arrow turns round the merge: two small pieces make a bigger one.
    engine::Image* arrow = UIBuilder::MakeImage(t, "Circular Arrow",
                                                {.position = {0, 210},
                                                 .size = {200, 200},
                                                 .colour = ACCENT,
                                                 .shape = engine::ESpriteShape::Ring,
                                                 .radius = 16});
    arrow->fillMethod = engine::EImageFill::Radial360;
    // Four fifths of the ring are drawn, 288 of 360 degrees; the open part makes the turning
    // visible, which a full ring would not.
    arrow->fillAmount = 0.8f;
    arrow->raycastTarget = false;
    arrow->gameObject().AddComponent<engine::Animator>()->SetController("anim/CircularArrow");
    // The piece in the middle is an illustration: it wears look 1 at level 4 whichever look the
    // player has chosen.
    UIBuilder::MakeImage(t, "Piece",
                         {.position = {0, 210},
                          .size = {120, 120},
                          .colour = LookColour(1, 4),
                          .shape = engine::ESpriteShape::Circle})
        ->raycastTarget = false;
    UIBuilder::MakeText(t, "Rules",
                        {.position = {0, -90},
                         .size = {800, 420},
                         .text = MergeStrings::Tr("infoText"),
                         .fontSize = 38,
                         .colour = INK});
    MakeButton(t, "btn-info-close",
               {.position = {0, -390},
                .size = {420, 130},
                .label = MergeStrings::Tr("close"),
                .colour = ACCENT,
                .labelColour = Hex(0xFFFFFF),
                .fontSize = 52,
                .radius = 65},
               &manager, [m = &manager, g = engine::Ref<engine::GameObject>(group)] {
                   if (engine::AudioSource* click = m->ButtonDowm.Get()) {
                       click->Play();
                   }
                   // The panel is held by reference and tested, as the handler runs long after
                   // this method has returned.
                   if (engine::GameObject* panel = g.Get()) {
                       panel->SetActive(false);
                   }
               });
    group->SetActive(false);
    manager.circularGroup = group;
}

// ---- banner --------------------------------------------------------------------------------------------

void BuildMaxBanner(engine::Transform& canvas) {
    // Circle::ShowMaxBanner finds this object by name, as the child "Max" of "Canvas". Renaming it
    // or moving it into a group would leave top-level pieces without their banner.
    auto* banner = UIBuilder::MakeRect(canvas, "Max", {0.5f, 0.5f}, {0, 250}, {760, 260});
    engine::Image* ribbon = UIBuilder::MakeImage(
        banner->transform(), "Ribbon", {.size = {760, 220}, .colour = Hex(0xFFC93C, 0.95f), .radius = 110});
    // The banner appears in the middle of play, so its ribbon must not take the presses meant for
    // the field beneath.
    ribbon->raycastTarget = false;
    UIBuilder::MakeText(banner->transform(), "Text",
                        {.size = {740, 200}, .text = "Max", .fontSize = 150, .colour = Hex(0xE0622D)});
    // The top level's fanfare plays each time the banner shows.
    auto* fanfare = banner->AddComponent<engine::AudioSource>();
    fanfare->clip = engine::AudioClipLibrary::Get("merge_win");
    fanfare->playOnAwake = true;
    // Hidden until a piece reaches the top level; the piece that shows the banner also hides it
    // again.
    banner->SetActive(false);
}

} // namespace

// Assembles the whole scene in a fixed order: the world first, then the manager that refers to the
// world's groups, then the canvas whose buttons call the manager. If the world cannot be built,
// nothing else is made.
void MergeScene::Build(engine::Scene&) {
    if (!BuildWorld()) {
        return;
    }
    PlumGameManager* manager = BuildManager();
    // The holder comes from the world template. Without it the game is built all the same, just
    // with no preview of the next piece.
    if (engine::GameObject* holder = engine::GameObject::Find("NextPreview")) {
        BuildPreview(*holder);
        manager->nextPreview = holder;
        if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) {
            if (auto* view = camera->GetComponent<BoxView>()) {
                view->topAnchored = &holder->transform();
                // Replaces the default of 1. With a half height of 6.3 and the camera at y 0,
                // BoxView keeps the holder at 6.3 - 1.15 = 5.15, and moves it when the window
                // changes shape.
                view->topOffset = 1.15f;
            }
        }
        holder->SetActive(false); // shown with the first piece
    }
    // Pieces look for the canvas under exactly this name when they show the banner.
    engine::Canvas* canvas = UIBuilder::MakeCanvas("Canvas", 10);
    engine::Transform& root = canvas->transform();
    // The order of these calls is the order of drawing, since later children of the canvas lie
    // over earlier ones: play controls at the bottom, then banner, rules, start screen and end
    // screen.
    BuildPlayControls(root, *manager);
    // The score band belongs to play: the start screen shows none of it.
    BuildHud(manager->mainGameGroup->transform(), *manager);
    // Built directly under the canvas and not in the play group, because it is looked up there;
    // coming after the play controls, it is drawn over them.
    BuildMaxBanner(root);
    BuildInfoPanel(root, *manager);
    BuildStartScreen(root, *manager);
    // Last and therefore on top, so the game-over card also covers a banner or a rules panel that
    // is still open when the game ends.
    BuildEndScreen(root, *manager);
}

} // namespace merge
