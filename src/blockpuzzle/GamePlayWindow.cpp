#include "blockpuzzle/GamePlayWindow.h"

#include "blockpuzzle/BlockShapeSpawner.h"
#include "blockpuzzle/GameBoardGenerator.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/GamePlayUI.h"
#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/PuzzLook.h"
#include "blockpuzzle/ScoreManager.h"
#include "blockpuzzle/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

using engine::GameObject;
using engine::Transform;
using engine::UIBuilder;

namespace {

constexpr const char* NORMAL_CATALOGUE = "blockpuzzle/ShapesNormal";
constexpr const char* EXTENDED_CATALOGUE = "blockpuzzle/ShapesPlus";

void MakeScoreBar(Transform& c, ScoreManager& score, GamePlayUI& ui) {
    UIBuilder::MakeText(c, "BestLabel", {0.5f, 0.5f}, {-330, 860}, {300, 50}, "最高分 Best", 34,
                        UIBuilder::Hex(0xC9CEF5));
    score.highScore = UIBuilder::MakeText(c, "highScore", {0.5f, 0.5f}, {-330, 800}, {300, 70}, "0", 56,
                                          UIBuilder::Hex(0xFFD23F));
    score.txtScore =
        UIBuilder::MakeText(c, "txtScore", {0.5f, 0.5f}, {0, 720}, {700, 150}, "0", 120, PuzzLook::Ink());
    engine::Button* pause =
        MakeWindowButton(c, "btn-pause", {420, 830}, {130, 130}, "II", UIBuilder::Hex(0x4A5080));
    pause->onClick.Subscribe(&ui, [&ui] { ui.OnPauseButtonPressed(); });
}

void MakeTimeBar(Transform& c, GamePlay& play) {
    GameObject* bar = UIBuilder::MakeRect(c, "TimeBar", {0.5f, 0.5f}, {0, 610}, {900, 30});
    UIBuilder::MakeImage(bar->transform(), "Back", {0.5f, 0.5f}, {0, 0}, {900, 30}, UIBuilder::Hex(0x11142B),
                         engine::ESpriteShape::RoundedRect, 15)
        ->raycastTarget = false;
    engine::Image* fill =
        UIBuilder::MakeImage(bar->transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {900, 30},
                             UIBuilder::Hex(0x3DDC84), engine::ESpriteShape::RoundedRect, 15);
    fill->raycastTarget = false;
    fill->fillMethod = engine::EImageFill::Horizontal;
    auto* timer = bar->AddComponent<Timer>();
    timer->imageProgress = fill;
    play.timeSlider = timer;
    // The countdown runs only where it is shown: the timed modes.
    bar->SetActive(IsTimedMode(GameController::gameMode));
}

void MakeTray(Transform& c) {
    GameObject* tray = UIBuilder::MakeRect(c, "Tray", {0.5f, 0.5f}, {0, -640}, {1040, 360});
    auto* spawner = tray->AddComponent<BlockShapeSpawner>();
    spawner->keepFilledAlways = false;
    spawner->shapeBlockProbabilityPool.shapeBlockPoolCount = 1;
    spawner->shapeBlockList = ShapeBlockList::Load(NORMAL_CATALOGUE);
    spawner->shapeBlockList_Plus = ShapeBlockList::Load(EXTENDED_CATALOGUE);
    for (int i = 0; i < 3; ++i) {
        engine::Image* slot =
            UIBuilder::MakeImage(tray->transform(), "slot-" + std::to_string(i), {0.5f, 0.5f},
                                 {(static_cast<float>(i) - 1.0f) * 345.0f, 0}, {330, 330},
                                 UIBuilder::Hex(0xFFFFFF, 0.05f), engine::ESpriteShape::RoundedRect, 30);
        slot->raycastTarget = false;
        spawner->ShapeContainers.emplace_back(&slot->transform());
    }
}

void MakeOverlays(Transform& c, ScoreManager& score, GamePlayUI& ui) {
    engine::Text* floating = UIBuilder::MakeText(c, "ScoreAnimator", {0.5f, 0.5f}, {0, 0}, {400, 100}, "", 72,
                                                 UIBuilder::Hex(0xFFD23F));
    floating->gameObject().SetActive(false);
    score.scoreAnimator = &floating->gameObject();
    score.txtAnimatedText = floating;
    engine::Image* alert =
        UIBuilder::MakeImage(c, "Alert", {0.5f, 0.5f}, {0, 120}, {860, 260}, UIBuilder::Hex(0xFF5A5F, 0.95f),
                             engine::ESpriteShape::RoundedRect, 40);
    alert->raycastTarget = false;
    UIBuilder::MakeText(alert->transform(), "Text", "没有可以放置的位置了！", 60, PuzzLook::Ink());
    alert->gameObject().SetActive(false);
    ui.alertWindow = &alert->gameObject();
}

} // namespace

GameObject* GamePlayWindow::Make(Transform* parent) {
    Window w = MakeWindowShell(parent, "GamePlay", 1.0f);
    w.blackLay->color = PuzzLook::Background();
    Transform& c = w.content->transform();
    auto* progress = w.root->AddComponent<GameProgressManager>();
    (void)progress;
    auto* board = w.root->AddComponent<GameBoardGenerator>();
    auto* play = w.root->AddComponent<GamePlay>();
    auto* ui = w.root->AddComponent<GamePlayUI>();
    auto* score = w.root->AddComponent<ScoreManager>();
    play->MaxAllowedRescuePerGame = 1;
    play->MaxAllowedVideoWatchRescue = 0;

    MakeScoreBar(c, *score, *ui);
    MakeTimeBar(c, *play);
    GameObject* boardArea = UIBuilder::MakeRect(c, "Game-Content", {0.5f, 0.5f}, {0, 110}, {900, 900});
    board->BoardContent = &boardArea->transform();
    board->TotalRows = 8;
    board->TotalColumns = 8;
    board->blockSpace = 5;
    board->emptyBlockTemplate = [](Transform& at) { return PuzzLook::MakeCell(at); };
    board->blockPanel = [](Transform& at) { return PuzzLook::MakeBoardPanel(at); };
    MakeTray(c);
    MakeOverlays(c, *score, *ui);
    return w.root;
}

} // namespace blockpuzzle
