// The play rules through the scene: dragging with the preview, drops, line clears and their scores, the
// tray's compaction and refill, bombs, and the game-end paths.
#include "PuzzWorld.h"

#include <gmock/gmock.h>

namespace {

using blockpuzzle::GameMode;
using puzz_test::PuzzWorld;

// Catalogue ids of the normal catalogue used below.
constexpr int SINGLE = 0;
constexpr int H2 = 1;
constexpr int H4 = 5;
constexpr int SQUARE2 = 9;
constexpr int SQUARE3 = 10;

class PlayTest : public PuzzWorld {};

TEST_F(PlayTest, DraggingShowsThePreviewAndADropFillsTheCellsAndCountsAMove) {
    StartMode(GameMode::CLASSIC);
    SetTray({SQUARE2, SINGLE, SINGLE});
    // The false keeps the pointer down after the drag, so the preview can be read before the
    // release below turns it into a drop. The square hangs right and down from the target cell,
    // hence rows 2 to 3 and columns 3 to 4.
    Drag(0, 2, 3, false);
    for (auto [r, c] : {std::pair{2, 3}, {2, 4}, {3, 3}, {3, 4}}) {
        EXPECT_EQ(Cell(r, c)->pictureColour.a, 0.5f) << r << "," << c;
        EXPECT_FALSE(Cell(r, c)->isFilled);
    }
    EXPECT_EQ(Play()->highlightingBlocks.size(), 4u);
    engine::Input::InjectPointerUp(engine::Input::pointerPosition());
    Step();
    for (auto [r, c] : {std::pair{2, 3}, {2, 4}, {3, 3}, {3, 4}}) {
        EXPECT_TRUE(Cell(r, c)->isFilled);
        EXPECT_EQ(Cell(r, c)->blockID, SQUARE2);
        EXPECT_EQ(Cell(r, c)->pictureColour.a, 1.0f);
    }
    EXPECT_EQ(Play()->MoveCount, 1);
    StepSeconds(0.2);
    // Four placed blocks at 10 points each, with no line completed.
    EXPECT_EQ(Score(), 40);
}

TEST_F(PlayTest, ADropThatDoesNotFitGoesBackToItsSlotAndCountsNothing) {
    StartMode(GameMode::CLASSIC);
    SetTray({SQUARE2, -1, -1});
    Fill({{0, 7}});
    Drag(0, 0, 7); // the square would hang off the board and cover a filled cell
    EXPECT_TRUE(Play()->highlightingBlocks.empty());
    StepSeconds(0.6);
    ASSERT_NE(TrayShape(0), nullptr);
    EXPECT_EQ(TrayShape(0)->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(TrayShape(0)->transform().localScale().x, 0.6f, 1e-4f);
    EXPECT_EQ(Play()->MoveCount, 0);
    EXPECT_EQ(Score(), 0);
}

TEST_F(PlayTest, ADropOverTheGapBetweenCellsLandsOnANeighbouringCell) {
    // On this 1080-wide screen a world unit is a canvas unit: cells are 100 wide, 105 apart.
    struct Case {
        const char* what;
        // Offset from the centre of cell (3, 3). 52.5 is half the 105 spacing, so the shape hangs
        // exactly midway between neighbours; a negative y moves it down, towards row 4.
        glm::vec2 nudge;
        std::vector<std::pair<int, int>> landsOnOneOf;
    };
    const std::vector<Case> cases = {
        {"the gap to the right", {52.5f, 0.0f}, {{3, 3}, {3, 4}}},
        {"the gap below", {0.0f, -52.5f}, {{3, 3}, {4, 3}}},
        {"the corner of four cells", {52.5f, -52.5f}, {{3, 3}, {3, 4}, {4, 3}, {4, 4}}},
    };
    StartMode(GameMode::CLASSIC);
    for (const Case& c : cases) {
        SetTray({SINGLE, -1, -1});
        // All cases share one game, so the move count is compared with its value before this drop
        // and not with a fixed number.
        const int before = Play()->MoveCount;
        Drag(0, 3, 3, true, c.nudge);
        StepSeconds(0.6);
        EXPECT_EQ(Play()->MoveCount, before + 1) << c.what;
        int filled = 0;
        for (const auto& [r, col] : c.landsOnOneOf) {
            if (Cell(r, col)->isFilled) {
                ++filled;
                // Empties the landing cell again, so that the next case finds the same free cells
                // and counts only its own drop.
                Cell(r, col)->ClearBlock(-1);
            }
        }
        EXPECT_EQ(filled, 1) << c.what;
    }
}

TEST_F(PlayTest, LineClearsScoreTheBonusPlusTenABlock) {
    struct Case {
        const char* name;
        int shape;
        int row, column;
        std::vector<int> fullRows; // rows filled except the shape's cells
        std::vector<int> fullColumns;
        int points;
    };
    const Case cases[] = {
        {"nothing", H4, 5, 0, {}, {}, 40},
        {"one row", H4, 0, 0, {0}, {}, 140},
        {"two rows and a column", SQUARE2, 0, 0, {0, 1}, {0}, 600 + 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh world: score and filled cells would otherwise carry over from
        // the case before.
        TearDown();
        SetUp();
        StartMode(GameMode::CLASSIC);
        SetTray({c.shape, SINGLE, SINGLE});
        // Fills the listed rows except where the shape will land. Columns 4 to 7 are always
        // filled; of columns 0 to 3, the 2x2 square leaves 0 and 1 open and the four-wide bar
        // leaves all four open in its own row.
        for (int r : c.fullRows) {
            for (int col = 4; col < 8; ++col) {
                Cell(r, col)->ConvertToFilledBlock(SINGLE);
            }
            for (int col = 0; col < 4; ++col) {
                if (!(c.shape == SQUARE2 && col < 2) && !(c.shape == H4 && r == c.row)) {
                    Cell(r, col)->ConvertToFilledBlock(SINGLE);
                }
            }
        }
        for (int col : c.fullColumns) {
            // Starts at row 2 because the square itself supplies rows 0 and 1 of the column. With
            // column 0 filled this way, the drop completes rows 0 and 1 and column 0: three lines
            // for 600, plus 4 x 10 for the blocks.
            for (int r = 2; r < 8; ++r) {
                Cell(r, col)->ConvertToFilledBlock(SINGLE);
            }
        }
        Drag(0, c.row, c.column);
        StepSeconds(0.5);
        EXPECT_EQ(Score(), c.points);
        for (int r : c.fullRows) {
            // No shape here reaches column 7, so this cell was filled before the drop and can only
            // be empty because the row cleared.
            EXPECT_FALSE(Cell(r, 7)->isFilled) << "row " << r << " cleared";
        }
    }
}

TEST_F(PlayTest, SixLinesOfTheRescueScore1800AndOtherFullRowsStay) {
    StartMode(GameMode::CLASSIC);
    // Rows 2 to 4 and columns 2 to 4 cleared by the out-of-moves rescue: six lines, no placed blocks.
    FillRow(0);
    Play()->ExecuteRescue();
    StepSeconds(0.5);
    // Six lines at 300 each; the five-line bonus checked below, 1500, has the same rate.
    EXPECT_EQ(Score(), 1800);
    // Columns 2 to 4 cross row 0, so the cell checked must lie outside them. Had row 0 counted as
    // a line too, the score would also differ.
    EXPECT_TRUE(Cell(0, 0)->isFilled) << "an untouched full row stays";
    EXPECT_EQ(blockpuzzle::ScoreRules::LineBonus(5), 1500);
}

TEST_F(PlayTest, TheRowClearRunsAcrossTheLineCellByCell) {
    StartMode(GameMode::CLASSIC);
    SetTray({SINGLE, SINGLE, SINGLE});
    // Leaves column 0 open, so the single block dropped there completes the row.
    FillRow(6, 0);
    Drag(0, 6, 0);
    StepSeconds(0.1); // the board check: the bonus, one frame, then the row starts clearing
    Step(2);
    int cleared = 0;
    for (int c = 0; c < 8; ++c) {
        cleared += Cell(6, c)->isFilled ? 0 : 1;
    }
    // The two bounds catch the clear while it is under way: at least one cell gone and at least
    // one still filled.
    EXPECT_GT(cleared, 0);
    EXPECT_LT(cleared, 8) << "the clear is staggered";
    StepSeconds(0.3);
    for (int c = 0; c < 8; ++c) {
        EXPECT_FALSE(Cell(6, c)->isFilled);
    }
}

TEST_F(PlayTest, AFullRowTheDropDidNotTouchIsNotCleared) {
    StartMode(GameMode::CLASSIC);
    SetTray({SINGLE, SINGLE, SINGLE});
    FillRow(7);
    Drag(0, 0, 0);
    StepSeconds(0.5);
    EXPECT_TRUE(Cell(7, 3)->isFilled);
    EXPECT_EQ(Score(), 10);
}

TEST_F(PlayTest, TheTrayRefillsOnlyWhenEmptyUnlessKeptFull) {
    struct Case {
        GameMode mode;
        bool dealtAfterOne;
    };
    for (const Case c : {Case{GameMode::CLASSIC, false}, Case{GameMode::BLAST, true}}) {
        SCOPED_TRACE(blockpuzzle::GameModeName(c.mode));
        TearDown();
        SetUp();
        StartMode(c.mode);
        SetTray({SINGLE, H2, SQUARE2});
        Drag(1, 0, 0); // the middle shape
        StepSeconds(0.5);
        EXPECT_EQ(TrayShape(0)->ShapeID, SINGLE);
        EXPECT_EQ(TrayShape(1)->ShapeID, SQUARE2) << "the last shape slides to the middle";
        EXPECT_EQ(TrayShape(2) != nullptr, c.dealtAfterOne);
        if (!c.dealtAfterOne) {
            // After the first drop the tray holds the single block and the square. Using slot 0
            // slides the square into it, so the second drag takes slot 0 again; at (6, 6) the
            // square just fits the bottom right corner.
            Drag(0, 4, 0);
            StepSeconds(0.5);
            Drag(0, 6, 6);
            StepSeconds(0.5);
            for (int slot = 0; slot < 3; ++slot) {
                EXPECT_NE(TrayShape(slot), nullptr) << "three new shapes after the tray emptied";
            }
        }
    }
}

TEST_F(PlayTest, TheTrayIsSavedAsIdsWithEmptySlotsAsMinusOne) {
    StartMode(GameMode::CLASSIC);
    SetTray({3, -1, 12});
    EXPECT_EQ(Spawner()->GetAllOnBoardShapeNames(), "3,-1,12");
}

TEST_F(PlayTest, ARestoredMoveCountOfNinePlacesABombAfterTheNextDrop) {
    StartMode(GameMode::BLAST);
    SetTray({SINGLE, SINGLE, SINGLE});
    // Set directly so that the next drop is move 10, without playing nine moves first.
    Play()->MoveCount = 9;
    Fill({{5, 0}});
    Cell(3, 3)->ConvertToBomb(4);
    Drag(0, 0, 0);
    StepSeconds(0.7);
    EXPECT_EQ(Play()->MoveCount, 10);
    EXPECT_EQ(Cell(3, 3)->bombCounter, 3) << "bombs count down first";
    const auto bombs = Play()->BombList();
    ASSERT_EQ(bombs.size(), 2u);
    // Takes whichever entry is not the bomb put at (3, 3), so the check does not depend on the
    // order of the list.
    const auto fresh = bombs[0].rowID == 3 && bombs[0].columnID == 3 ? bombs[1] : bombs[0];
    EXPECT_EQ(fresh.bombCounter, 9);
    EXPECT_THAT(fresh.rowID, testing::AnyOf(0, 3, 5)) << "a row with a filled cell and two empty ones";
    // The next drop (m = 11) places none.
    Drag(0, 7, 7);
    StepSeconds(0.7);
    EXPECT_EQ(Play()->BombList().size(), 2u);
}

TEST_F(PlayTest, AStuckTrayEndsTheGameWithOrWithoutTheAlert) {
    struct Case {
        // Rescues allowed per game. With 0 the game over opens at once; 1 and -1 both lead through
        // the alert to the rescue offer.
        int limit;
        bool alert;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{-1, true}}) {
        SCOPED_TRACE(c.limit);
        TearDown();
        SetUp();
        StartMode(GameMode::CLASSIC);
        Play()->MaxAllowedRescuePerGame = c.limit;
        SetTray({SQUARE3, -1, -1});
        for (int r = 0; r < 8; ++r) {
            for (int col = 0; col < 8; ++col) {
                // A checkerboard leaves no free 3x3 area, so the only shape in the tray cannot be
                // placed, and it fills no whole row or column.
                if ((r + col) % 2 == 0) {
                    Cell(r, col)->ConvertToFilledBlock(SINGLE);
                }
            }
        }
        Spawner()->CheckOnBoardShapeStatus();
        Step();
        engine::GameObject* alert = Find("Alert");
        if (!c.alert) {
            EXPECT_THAT(Stack(), testing::ElementsAre("GamePlay", "GameOver"));
            continue;
        }
        EXPECT_THAT(Stack(), testing::ElementsAre("GamePlay"));
        StepSeconds(0.55);
        ASSERT_NE(Find("Alert"), nullptr);
        StepSeconds(1.5);
        EXPECT_EQ(Find("Alert"), nullptr) << "hidden again";
        (void)alert;
        StepSeconds(0.1);
        // A rescue is left: it is offered before the game ends.
        EXPECT_THAT(Stack(), testing::ElementsAre("GamePlay", "Rescue"));
        // A second signal after the path started opens nothing more.
        Play()->OnUnableToPlaceShape();
        // Longer than the alert path just stepped through (about 2.15 s), so a second run of it
        // would have shown on the stack by now.
        StepSeconds(2.5);
        EXPECT_THAT(Stack(), testing::ElementsAre("GamePlay", "Rescue"));
    }
}

TEST_F(PlayTest, ABombReachingZeroEndsTheGameOnce) {
    StartMode(GameMode::BLAST);
    Cell(1, 1)->ConvertToBomb(1);
    Cell(1, 1)->DecreaseCounter();
    Cell(1, 1)->DecreaseCounter(); // −1 starts nothing
    // Waits out the alert. The exact stack match then fails if the second decrease opened another
    // window.
    StepSeconds(2.2);
    EXPECT_THAT(Stack(), testing::ElementsAre("GamePlay", "GameOver"));
    EXPECT_EQ(Cell(1, 1)->txtCounter->text(), "-1");
}

TEST_F(PlayTest, TheBombRescueRaisesLowCountersThenCountsAllDown) {
    StartMode(GameMode::BLAST);
    Cell(0, 0)->ConvertToBomb(0);
    Cell(0, 1)->ConvertToBomb(1);
    Cell(0, 2)->ConvertToBomb(5);
    // The reason selects which rescue ExecuteRescue runs, so it must be set before the call.
    Find("GamePlay")->GetComponent<blockpuzzle::GamePlayUI>()->currentGameOverReson =
        blockpuzzle::GameOverReason::BOMB_COUNTER_ZERO;
    Play()->ExecuteRescue();
    // Low counters are raised by 4 and then every bomb counts down by 1: 0 becomes 4 then 3, 1
    // becomes 5 then 4, while 5 is not raised and drops to 4.
    EXPECT_EQ(Cell(0, 0)->bombCounter, 3);
    EXPECT_EQ(Cell(0, 1)->bombCounter, 4);
    EXPECT_EQ(Cell(0, 2)->bombCounter, 4);
}

TEST_F(PlayTest, RandomTapsDragsAndBackKeysNeverBreakTheGame) {
    StartMode(GameMode::BLAST);
    // A fixed seed repeats the same input sequence on every run, so a failure can be reproduced.
    engine::Random::InitState(99);
    for (int i = 0; i < 600; ++i) {
        const glm::vec2 at{engine::Random::Range(0.0f, 1080.0f), engine::Random::Range(0.0f, 1920.0f)};
        // Events are drawn independently, so releases without a press, repeated presses and moves
        // with no pointer down all occur. Moves take two of the cases to make drags likelier.
        switch (engine::Random::Range(0, 6)) {
        case 0:
            engine::Input::InjectPointerDown(at);
            break;
        case 1:
        case 2:
            engine::Input::InjectPointerMove(at);
            break;
        case 3:
            engine::Input::InjectPointerUp(at);
            break;
        case 4:
            engine::Input::InjectKeyDown(i % 2 ? "Escape" : "Space");
            break;
        default:
            engine::Input::InjectKeyUp("Escape");
            break;
        }
        Step(3);
    }
    EXPECT_TRUE(ErrorLines().empty()) << testing::PrintToString(ErrorLines());
}

} // namespace
