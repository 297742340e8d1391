/*
 * Builds the gameplay screen in code and returns its root object. Make first puts the controllers
 * on the root as components, then passes them to helpers that create the score bar, time bar, tray
 * and overlays and store the new objects in the controllers' fields. The board gets only its area,
 * its settings and two functions that make its cells and panel; no cell is created here. The mode
 * is read from GameController::gameMode while building, so it must be set before Make is called.
 */
#include "blockpuzzle/GamePlayWindow.h"

#include "blockpuzzle/BlockShapeSpawner.h"
#include "blockpuzzle/BoardFit.h"
#include "blockpuzzle/CountdownLabel.h"
#include "blockpuzzle/GameBoardGenerator.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/GamePlayUI.h"
#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/OutlinedText.h"
#include "blockpuzzle/PlayFeedback.h"
#include "blockpuzzle/PuzzLook.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/PuzzWindowKit.h"
#include "blockpuzzle/ScoreManager.h"
#include "blockpuzzle/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

#include <cctype>

namespace blockpuzzle {

using engine::GameObject;
using engine::Transform;
using engine::UIBuilder;

namespace {

constexpr const char* NORMAL_CATALOGUE = "blockpuzzle/ShapesNormal";
constexpr const char* EXTENDED_CATALOGUE = "blockpuzzle/ShapesPlus";

/// The string key of the mode's name (the mode selection shows the same names).
std::string ModeKey(GameMode mode) {
    std::string name = GameModeName(mode);
    for (char& ch : name) {
        // std::tolower is undefined for a negative value other than EOF, which a plain char may
        // hold; hence the step through unsigned char.
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return "mode." + name;
}

/// The header: best score with its crown at the left, the mode's name and the score in the middle, the
/// pause button at the right.
void MakeScoreBar(Transform& c, ScoreManager& score, GamePlayUI& ui) {
    engine::Text* best = MakeValuePill(c, "BestPill", {-330, 370}, {340, 100}, "highScore", PuzzLook::Gold());
    // The pill's text is kept, not the pill: the crown below is hung on the text's parent, so it
    // belongs to the pill, while ScoreManager writes to the text alone.
    best->fontSize = 46;
    score.highScore = best;
    MakeCrownIcon(*best->transform().parent(), {-120, 4}, 60);
    MakeLabel(c, "ModeName", {0, 370}, {300, 60}, PuzzStrings::Tr(ModeKey(GameController::gameMode)), 36,
              PuzzLook::SoftInk());
    score.txtScore = MakeLabel(c, "txtScore", {0, 240}, {700, 180}, "0", 128, PuzzLook::Ink());
    engine::Button* pause = MakeWindowButton(c, "btn-pause", {420, 370}, {120, 120}, "", kit::Grey());
    // The pause mark: two upright bars.
    for (float x : {-17.0f, 17.0f}) {
        // The bars take no raycasts, so a tap on the mark still reaches the button under it. At x
        // = -17 and 17 with a width of 22 they leave a gap of 12.
        UIBuilder::MakeImage(pause->transform(), "Bar",
                             {.anchor = {0.5f, 0.5f},
                              .position = {x, 2},
                              .size = {22, 54},
                              .colour = PuzzLook::Ink(),
                              .shape = engine::ESpriteShape::RoundedRect,
                              .radius = 6})
            ->raycastTarget = false;
    }
    // The handler keeps a reference to ui, so ui must live as long as the button can be pressed;
    // Make puts it on the root of the same window.
    pause->onClick.Subscribe(&ui, [&ui] { ui.OnPauseButtonPressed(); });
}

// Creates the countdown's picture and connects its parts: Timer gets the fill, CountdownLabel gets
// the timer, the text and the same fill, and GamePlay gets the timer.
void MakeTimeBar(Transform& c, GamePlay& play) {
    // The bar and, at its right, the time left; together as wide as the board.
    GameObject* bar = UIBuilder::MakeRect(c, "TimeBar", {0.5f, 0.5f}, {0, 130}, {900, 60});
    // Centred at -70 with a width of 760, the back runs from -450 to 310; the text, centred at 385
    // with a width of 130, runs from 320 to 450. Together they span the 900 of the bar.
    UIBuilder::MakeImage(bar->transform(), "Back",
                         {.anchor = {0.5f, 0.5f},
                          .position = {-70, 0},
                          .size = {760, 34},
                          .colour = PuzzLook::Well(),
                          .shape = engine::ESpriteShape::RoundedRect,
                          .radius = 17})
        ->raycastTarget = false;
    // The fill is 12 smaller than the back in both directions, which leaves a rim of 6 all round.
    // Each radius is half its image's height, so both have round ends.
    engine::Image* fill = UIBuilder::MakeImage(bar->transform(), "Fill",
                                               {.anchor = {0.5f, 0.5f},
                                                .position = {-70, 0},
                                                .size = {748, 22},
                                                .colour = UIBuilder::Hex(0x2FCB74),
                                                .shape = engine::ESpriteShape::RoundedRect,
                                                .radius = 11});
    fill->raycastTarget = false;
    // A horizontal fill can be drawn in part without changing the image's size, so the round-ended
    // shape is not squeezed as it empties.
    fill->fillMethod = engine::EImageFill::Horizontal;
    engine::Text* left = UIBuilder::MakeText(bar->transform(), "TimeLeft",
                                             {.anchor = {0.5f, 0.5f},
                                              .position = {385, 0},
                                              .size = {130, 60},
                                              .text = "1:00",
                                              .fontSize = 44,
                                              .colour = PuzzLook::Ink(),
                                              .alignment = engine::ETextAnchor::MiddleRight});
    // Both components sit on the bar itself, so switching the bar off at the end of this function
    // switches them off with it.
    auto* timer = bar->AddComponent<Timer>();
    timer->imageProgress = fill;
    auto* countdown = bar->AddComponent<CountdownLabel>();
    countdown->timer = timer;
    countdown->label = left;
    countdown->fill = fill;
    countdown->calmColour = UIBuilder::Hex(0x2FCB74);
    countdown->hurryColour = UIBuilder::Hex(0xFF5A5F);
    // Set in every mode, so a timeSlider that is not null does not mean the game is timed; in the
    // other modes it points to a timer on an inactive object.
    play.timeSlider = timer;
    // The countdown runs only where it is shown: the timed modes.
    bar->SetActive(IsTimedMode(GameController::gameMode));
}

void MakeTray(Transform& c) {
    // The tray's panel is a sibling drawn behind it: the spawner's own children must be its slots.
    UIBuilder::MakeImage(c, "TrayPanel",
                         {.anchor = {0.5f, 0.5f},
                          .position = {0, -160},
                          .size = {1044, 364},
                          .colour = UIBuilder::Hex(0x151933),
                          .shape = engine::ESpriteShape::RoundedRect,
                          .radius = 44})
        ->raycastTarget = false;
    // The same centre as the panel and 4 smaller each way, so the panel shows 2 units beyond the
    // tray on every side.
    GameObject* tray = UIBuilder::MakeRect(c, "Tray", {0.5f, 0.5f}, {0, -160}, {1040, 360});
    auto* spawner = tray->AddComponent<BlockShapeSpawner>();
    spawner->keepFilledAlways = false;
    spawner->shapeBlockProbabilityPool.shapeBlockPoolCount = 1;
    // Both catalogues are loaded whatever the mode; nothing here chooses between them.
    spawner->shapeBlockList = ShapeBlockList::Load(NORMAL_CATALOGUE);
    spawner->shapeBlockList_Plus = ShapeBlockList::Load(EXTENDED_CATALOGUE);
    // The slots' centres are at -340, 0 and 340. Each is 320 wide, so 20 units lie between
    // neighbours and 20 between an outer slot and the tray's edge (500 against 520).
    for (int i = 0; i < 3; ++i) {
        engine::Image* slot = UIBuilder::MakeImage(tray->transform(), "slot-" + std::to_string(i),
                                                   {.anchor = {0.5f, 0.5f},
                                                    .position = {(static_cast<float>(i) - 1.0f) * 340.0f, 0},
                                                    .size = {320, 320},
                                                    .colour = UIBuilder::Hex(0xFFFFFF, 0.04f),
                                                    .shape = engine::ESpriteShape::RoundedRect,
                                                    .radius = 36});
        slot->raycastTarget = false;
        // Added from left to right, so a container's index matches the number in its slot's name.
        spawner->ShapeContainers.emplace_back(&slot->transform());
    }
}

void MakeOverlays(Transform& c, ScoreManager& score, GamePlayUI& ui, PlayFeedback& feedback) {
    // The points of a move float above the finger, outlined so they read over blocks of any colour.
    OutlinedText* floating =
        OutlinedText::Make(c, "ScoreAnimator", {400, 100}, 76, PuzzLook::Gold(), UIBuilder::Hex(0x1B1F3B), 5);
    // Hidden from the start; ScoreManager gets the object, its face text and the outlined text as
    // a whole.
    floating->gameObject().SetActive(false);
    score.scoreAnimator = &floating->gameObject();
    score.txtAnimatedText = floating->face;
    score.animatedOutline = floating;
    // The banner of lines, combos and a new best, over the board's upper part.
    engine::Image* banner = UIBuilder::MakeImage(c, "FeedbackBanner",
                                                 {.anchor = {0.5f, 0.5f},
                                                  .position = {0, 420},
                                                  .size = {760, 130},
                                                  .colour = UIBuilder::Hex(0x1B1F3B, 0.72f),
                                                  .shape = engine::ESpriteShape::RoundedRect,
                                                  .radius = 65});
    // The banner lies over the board, where it must not catch the touches meant for the shapes and
    // cells below.
    banner->raycastTarget = false;
    OutlinedText* bannerText = OutlinedText::Make(banner->transform(), "Text", {720, 110}, 64,
                                                  PuzzLook::Gold(), UIBuilder::Hex(0x1B1F3B), 4);
    // The text is a child of the banner, so hiding the banner hides both.
    banner->gameObject().SetActive(false);
    feedback.banner = &banner->gameObject();
    feedback.bannerText = bannerText;
    engine::Image* alert = UIBuilder::MakeImage(c, "Alert",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 120},
                                                 .size = {880, 240},
                                                 .colour = UIBuilder::Hex(0xFF5A5F),
                                                 .shape = engine::ESpriteShape::RoundedRect,
                                                 .radius = 48});
    alert->raycastTarget = false;
    PuzzLook::AddBevel(*alert, 0.08f, 0.25f, 0.25f);
    // A starting text only: GamePlayUI::ShowRescueScreen replaces it with the reason's own before
    // showing the alert, while ShowAlert shows whatever text is there.
    ui.alertText = MakeLabel(alert->transform(), "Text", {0, 0}, {800, 120}, PuzzStrings::Tr("game.alert"),
                             54, PuzzLook::Ink());
    alert->gameObject().SetActive(false);
    ui.alertWindow = &alert->gameObject();
}

} // namespace

// Builds one gameplay window under parent; the caller gets the root, which carries the
// controllers.
GameObject* GamePlayWindow::Make(Transform* parent) {
    Window w = MakeWindowShell(parent, "GamePlay", 1.0f);
    w.blackLay->color = PuzzLook::Background();
    Transform& c = w.content->transform();
    PuzzLook::MakeBackdropPattern(c);
    // Needs no settings from here, so the pointer is dropped; the component stays on the root.
    auto* progress = w.root->AddComponent<GameProgressManager>();
    (void)progress;
    auto* board = w.root->AddComponent<GameBoardGenerator>();
    // GamePlay and GamePlayUI must share one object: after its alert, GamePlayUI looks for
    // GamePlay among the components of its own game object.
    auto* play = w.root->AddComponent<GamePlay>();
    auto* ui = w.root->AddComponent<GamePlayUI>();
    auto* score = w.root->AddComponent<ScoreManager>();
    // One rescue per game: WillOfferRescue can be true while TotalRescueDone is 0, and no longer
    // once it reaches 1.
    play->MaxAllowedRescuePerGame = 1;
    play->MaxAllowedVideoWatchRescue = 0;

    // The header and the tray sit on half-screen layers, so taller screens spread them from the board.
    Transform& header = MakeHalfLayer(w, "Header", true)->transform();
    MakeScoreBar(header, *score, *ui);
    MakeTimeBar(header, *play);
    GameObject* boardArea = UIBuilder::MakeRect(c, "Game-Content", {0.5f, 0.5f}, {0, 110}, {900, 900});
    boardArea->AddComponent<BoardFit>();
    board->BoardContent = &boardArea->transform();
    board->TotalRows = 8;
    board->TotalColumns = 8;
    board->blockSpace = 5;
    // Neither function captures anything, so the board can call them after Make has returned.
    board->emptyBlockTemplate = [](Transform& at) { return PuzzLook::MakeCell(at); };
    board->blockPanel = [](Transform& at) { return PuzzLook::MakeBoardPanel(at); };
    MakeTray(MakeHalfLayer(w, "Footer", false)->transform());
    // Built last, so the floating points, the banner and the alert are drawn over the board area,
    // their earlier sibling.
    MakeOverlays(c, *score, *ui, *w.root->AddComponent<PlayFeedback>());
    return w.root;
}

} // namespace blockpuzzle
