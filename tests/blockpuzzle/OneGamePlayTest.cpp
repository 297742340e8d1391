// One gameplay screen at a time, whatever the order of presses: a window that opens by itself (the
// first-time help, the game over after the alert) while the pause window covers the board, and the ways
// out of a game (reset, replay, home and a new mode) pressed on top of it.
#include "PuzzWorld.h"

#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/Timer.h"

#include <gmock/gmock.h>

#include <algorithm>

// Named, so that a unity build batching this file with others keeps its helpers apart.
namespace one_gameplay_test {
namespace {

using blockpuzzle::GameMode;
using puzz_test::PuzzWorld;
using testing::ElementsAre;

class OneGamePlayTest : public PuzzWorld {
protected:
    /// Gameplay screens on the canvas, living or not yet gone.
    static int GamePlayScreens() {
        const engine::Transform* canvas = blockpuzzle::GameController::Current()->UICanvas.Get();
        return static_cast<int>(std::count_if(
            canvas->children().begin(), canvas->children().end(), [](const engine::Transform* t) {
                return t->gameObject().name().rfind("GamePlay", 0) == 0 && !t->gameObject().IsDestroyed();
            }));
    }
    int GamePlaysOnStack() {
        const auto names = Stack();
        return static_cast<int>(std::count(names.begin(), names.end(), "GamePlay"));
    }
    /// Exactly one gameplay screen, on the stack once, at its bottom, and no duplicate was ever made.
    void ExpectOneGamePlay() {
        EXPECT_EQ(GamePlayScreens(), 1);
        EXPECT_EQ(GamePlaysOnStack(), 1);
        ASSERT_FALSE(Stack().empty());
        EXPECT_EQ(Stack().front(), "GamePlay");
        EXPECT_EQ(CountLogsContaining("A second"), 0);
    }
    static std::string Key(GameMode mode) { return blockpuzzle::GameProgressManager::ProgressKey(mode); }

    /// A game of the mode with one move made, so a saved game exists.
    void StartWithAMove(GameMode mode) {
        StartMode(mode);
        SetTray({0, -1, -1});
        Drag(0, 7, 0);
        StepSeconds(0.7);
        ASSERT_TRUE(engine::PlayerPrefs::HasKey(Key(mode)));
    }
    /// The pause window opened during the game-over alert, then the alert's time passes.
    void PauseDuringTheAlert(GameMode mode, bool rescue) {
        StartWithAMove(mode);
        if (rescue) {
            Play()->OnUnableToPlaceShape();
        } else {
            Play()->OnBombCounterOver();
        }
        StepSeconds(0.3);
        PressBack();
        ASSERT_THAT(Stack(), ElementsAre("GamePlay", "Paused"));
        StepSeconds(2.5);
    }
};

// The first-time help opens 0.5 s after the start; a pause in that time used to let it open over the
// pause window, and the pause window's reset then left the old screen under the new one.
TEST_F(OneGamePlayTest, APauseBeforeTheFirstHelpThenResetStartsOneGame) {
    struct Case {
        const char* name;
        GameMode mode;
        const char* help;
    };
    const Case cases[] = {{"blast: the mode's help", GameMode::BLAST, "Help-Bomb-Mode"},
                          {"classic: the basic help", GameMode::CLASSIC, "Help-Classic"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        skipHelp = false;
        SetUp();
        Click("btn-play");
        Click("btn-" + LowerName(c.mode));
        PressBack();
        ASSERT_THAT(Stack(), ElementsAre("GamePlay", "Paused"));
        StepSeconds(1.0);
        EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Paused")) << "no help over the pause window";
        ClickIn("Paused", "btn-reset");
        StepSeconds(1.0);
        ExpectOneGamePlay();
        EXPECT_THAT(Stack(), ElementsAre("GamePlay", c.help)) << "the new game shows the help";
    }
}

// The help that could not open over the pause window opens when the board is uncovered.
TEST_F(OneGamePlayTest, TheFirstHelpWaitsForThePauseWindowToClose) {
    TearDown();
    skipHelp = false;
    SetUp();
    Click("btn-play");
    Click("btn-timed");
    PressBack();
    StepSeconds(1.0);
    ASSERT_THAT(Stack(), ElementsAre("GamePlay", "Paused"));
    ClickIn("Paused", "btn-close");
    StepSeconds(0.2);
    EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Help-TimeMode"));
}

// The game over that comes after the alert waits for the pause window opened during the alert, so it
// always opens over the gameplay screen; replay and home then leave one screen, or none.
TEST_F(OneGamePlayTest, APauseDuringTheGameOverAlertDelaysTheGameOver) {
    struct Case {
        const char* name;
        bool rescue; ///< out of moves with a rescue left, else a bomb went off
        bool replay; ///< else home from the game over, then the same mode again
    };
    const Case cases[] = {{"bomb, replay", false, true},
                          {"bomb, home and the mode again", false, false},
                          {"out of moves, rescue declined, replay", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PauseDuringTheAlert(GameMode::BLAST, c.rescue);
        EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Paused")) << "nothing opens over the pause window";
        ClickIn("Paused", "btn-close");
        StepSeconds(0.3);
        const char* end = c.rescue ? "Rescue" : "GameOver";
        ASSERT_THAT(Stack(), ElementsAre("GamePlay", end));
        if (c.rescue) {
            ClickIn("Rescue", "btn-norescue");
            ASSERT_THAT(Stack(), ElementsAre("GamePlay", "GameOver"));
        }
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key(GameMode::BLAST))) << "the ended game left no save";
        if (c.replay) {
            Click("btn-replay");
        } else {
            PressBack();
            StepSeconds(0.3);
            ASSERT_THAT(Stack(), ElementsAre("MainScreen"));
            StartMode(GameMode::BLAST);
        }
        StepSeconds(0.5);
        ExpectOneGamePlay();
        EXPECT_EQ(Score(), 0) << "a new game";
    }
}

// Whatever lies over the gameplay screen, the ways out of a game take it all down with the screen, and
// a second load while a screen is open opens nothing.
TEST_F(OneGamePlayTest, TheWaysOutOfAGameTakeDownEveryWindowAboveTheScreen) {
    struct Case {
        const char* name;
        bool replay; ///< else the back key on the game over
    };
    const Case cases[] = {{"replay", true}, {"home", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartMode(GameMode::CLASSIC);
        auto* stack = blockpuzzle::StackManager::Instance();
        stack->SpawnUIScreen("Paused", true);
        stack->SpawnUIScreen("Settings", true);
        stack->SpawnUIScreen("GameOver", true);
        StepSeconds(0.3);
        const engine::Ref<engine::GameObject> old(Find("GamePlay"));
        if (c.replay) {
            Click("btn-replay");
            StepSeconds(0.5);
            ExpectOneGamePlay();
            EXPECT_THAT(Stack(), ElementsAre("GamePlay"));
        } else {
            PressBack();
            StepSeconds(0.5);
            EXPECT_THAT(Stack(), ElementsAre("MainScreen"));
            EXPECT_EQ(GamePlayScreens(), 0);
        }
        EXPECT_FALSE(old) << "the old screen is destroyed";
    }
    StartMode(GameMode::CLASSIC);
    blockpuzzle::StackManager::Instance()->LoadGamePlay();
    StepSeconds(0.5);
    EXPECT_EQ(GamePlayScreens(), 1);
    EXPECT_THAT(Stack(), ElementsAre("GamePlay"));
    EXPECT_EQ(CountLogsContaining("a gameplay screen is open already"), 1);
}

// Reset is a new game: the game it leaves is not restored from its saved game, and its save is gone.
TEST_F(OneGamePlayTest, ResetInAGameWithMovesStartsANewGame) {
    StartWithAMove(GameMode::CLASSIC);
    ASSERT_GT(Score(), 0);
    Click("btn-pause");
    Click("btn-reset");
    StepSeconds(0.8);
    ExpectOneGamePlay();
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(Cell(7, 0)->isFilled);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key(GameMode::CLASSIC)));
}

} // namespace
} // namespace one_gameplay_test
