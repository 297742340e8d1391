// The board: its layout and names, and the restore of a saved game into it.
#include "PuzzWorld.h"

#include "blockpuzzle/GameBoardGenerator.h"
#include "blockpuzzle/GameProgressManager.h"

#include <gmock/gmock.h>

namespace {

using blockpuzzle::GameMode;
using puzz_test::PuzzWorld;

// Checks the board by starting a mode, either afresh or from a saved game, and then reading the
// cells, tray, score and stored keys. A saved game is built as XML text and put in PlayerPrefs
// first, because the restore runs while the mode starts. Cells are reached by row and column, both
// from 0. The layout test also measures the board against the tray and the screen edges.
class BoardTest : public PuzzWorld {
protected:
    /// Stores a saved game of the mode with these rows (and bombs), then starts that mode.
    void StartSaved(GameMode mode, std::vector<std::string> rows, const std::string& bombs = "",
                    const std::string& tray = "-1,-1,-1", int moves = 0, int score = 0) {
        // Each string becomes one Row element of comma-separated items, so its place in the vector
        // is its row on the board.
        std::string xml = "<G><ModeName>" + blockpuzzle::GameModeName(mode) + "</ModeName><BlockData>";
        for (const auto& row : rows) {
            xml += "<Row>" + row + "</Row>";
        }
        xml += "</BlockData><ShapeInfo>" + tray + "</ShapeInfo><Score>" + std::to_string(score) +
               "</Score><TotalRescueDone>0</TotalRescueDone><TotalFreeRescueDone>0</"
               "TotalFreeRescueDone><PlacedBombs>" +
               bombs + "</PlacedBombs><RemainingTime>30</RemainingTime><MovesCount>" + std::to_string(moves) +
               "</MovesCount></G>";
        // The save must be stored under the mode's own key before StartMode, or the mode would
        // start a new game.
        engine::PlayerPrefs::SetString(blockpuzzle::GameProgressManager::ProgressKey(mode), xml);
        StartMode(mode);
    }
};

TEST_F(BoardTest, ANewBoardIsEightByEightCentredWithNamedCellsInRowMajorOrder) {
    StartMode(GameMode::CLASSIC);
    auto* board = blockpuzzle::GameBoardGenerator::Current();
    ASSERT_NE(board, nullptr);
    // Eight cells 105 apart span 7 * 105 = 735 between the outer centres. Half of that is 367.5,
    // held here as the whole number 367, so the last column lies at -367 + 735 = 368 and the board
    // is centred to within one unit.
    EXPECT_EQ(board->startPosx, -367);
    EXPECT_EQ(board->startPosy, 367);
    ASSERT_EQ(Play()->blockGrid.size(), 64u);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Row-major index: row 3, column 7 is entry 3 * 8 + 7 = 31.
            const blockpuzzle::Block* cell = Play()->blockGrid[static_cast<std::size_t>(r * 8 + c)].Get();
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->rowID, r);
            EXPECT_EQ(cell->columnID, c);
            EXPECT_EQ(cell->gameObject().name(), "Block-" + std::to_string(r) + "-" + std::to_string(c));
            const glm::vec2 at = engine::UIBuilder::Rect(cell->gameObject()).anchoredPosition();
            // x grows with the column while y falls with the row, so row 0 is the top one.
            EXPECT_EQ(at, glm::vec2(-367 + 105 * c, 367 - 105 * r));
            EXPECT_FALSE(cell->isFilled);
            EXPECT_EQ(cell->blockID, -1);
        }
    }
    EXPECT_NE(Find("Block-3-7"), nullptr);
}

TEST_F(BoardTest, BoardAndTrayStayOnScreenAndApartOnTallAndWideScreens) {
    const glm::ivec2 screens[] = {{1080, 1920}, {1080, 2340}, {1440, 1920}, {720, 1280}};
    for (const glm::ivec2 screen : screens) {
        SCOPED_TRACE(testing::PrintToString(screen));
        // The size is set before the scene loads, so that the layout is built for this screen.
        engine::Renderer::SetHeadlessScreenSize(screen);
        engine::SceneManager::LoadScene("puzz");
        Step();
        StartMode(GameMode::CLASSIC);
        // The extremes start far outside any screen, so the first cell replaces them.
        float boardBottom = 1e9f;
        float boardLeft = 1e9f;
        float boardRight = -1e9f;
        for (const auto& ref : Play()->blockGrid) {
            const auto corners = engine::UIBuilder::Rect(ref->gameObject()).GetWorldCorners();
            // Corner 0 is the lower left and corner 2 the upper right, in screen pixels with y
            // upward.
            boardLeft = std::min(boardLeft, corners[0].x);
            boardRight = std::max(boardRight, corners[2].x);
            EXPECT_GE(corners[0].x, 0.0f);
            EXPECT_GE(corners[0].y, 0.0f);
            EXPECT_LE(corners[2].x, static_cast<float>(screen.x));
            EXPECT_LE(corners[2].y, static_cast<float>(screen.y));
            boardBottom = std::min(boardBottom, corners[0].y);
        }
        for (int slot = 0; slot < 3; ++slot) {
            const auto corners =
                engine::UIBuilder::Rect(*Find("slot-" + std::to_string(slot))).GetWorldCorners();
            EXPECT_GE(corners[0].y, 0.0f);
            EXPECT_LT(corners[2].y, boardBottom) << "the tray sits below the board";
        }
        // On 9:19.5 the board grows toward the full width; elsewhere it keeps its design width.
        const float widthShare = (boardRight - boardLeft) / static_cast<float>(screen.x);
        // Cross-multiplied to stay in whole numbers: 1080x2340 gives 21060 > 17280, while
        // 1080x1920 gives 17280 on both sides and so takes the else branch.
        if (screen.y * 9 > screen.x * 16) {
            EXPECT_GT(widthShare, 0.9f);
        } else {
            EXPECT_LT(widthShare, 0.85f);
        }
        const auto pause = engine::UIBuilder::Rect(*Find("btn-pause")).GetWorldCorners();
        EXPECT_LE(pause[2].y, static_cast<float>(screen.y));
        EXPECT_LE(pause[2].x, static_cast<float>(screen.x));
    }
}

TEST_F(BoardTest, ARestoredRowFillsNonNegativeItemsAndSkipsTheRest) {
    StartSaved(GameMode::CLASSIC, {"3,-1,0,x,99,-1,-1,-1", "-1,-1,-1,-1,-1,-1,-1,-1"});
    struct Case {
        int column;
        bool filled;
        int id;
    };
    // 99 has no catalogue entry and "x" reads as 0.
    const Case cases[] = {{0, true, 3}, {1, false, -1}, {2, true, 0}, {3, true, 0}, {4, false, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(0, c.column)->isFilled, c.filled) << c.column;
        EXPECT_EQ(Cell(0, c.column)->blockID, c.id) << c.column;
    }
    // The picture is named after the colour of catalogue shape 3, not after the id itself.
    EXPECT_EQ(Cell(0, 0)->PictureName(),
              std::to_string(Spawner()->ActiveShapeBlockModule.Find(3)->shapeBlock.colour));
    // The number of rows comes from the save: two Row elements give a board of two rows, not
    // eight.
    EXPECT_EQ(Play()->TotalRows(), 2);
    // The saved game stays until the game ends: a kill right after the resume loses nothing.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GameProgressCLASSIC"));
}

TEST_F(BoardTest, ATenByTenSavedGameGivesATenByTenBoardWithShortRowsLeftEmpty) {
    std::vector<std::string> rows(10, "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    // Only columns 0 and 1 have items; the short row must not narrow the board, so cell 9,9 still
    // exists.
    rows[9] = "1,1";
    StartSaved(GameMode::CLASSIC, rows);
    EXPECT_EQ(Play()->blockGrid.size(), 100u);
    EXPECT_NE(Find("Block-9-9"), nullptr);
    EXPECT_TRUE(Cell(9, 1)->isFilled);
    EXPECT_FALSE(Cell(9, 2)->isFilled);
}

TEST_F(BoardTest, RestoredBombsOutsideTheBoardAreSkippedAndTheTrayAndMovesComeBack) {
    // On an 8x8 board rows run from 0 to 7, so rows 8 and -1 fall just outside either end and only
    // the bomb at 2,3 remains.
    StartSaved(
        GameMode::BLAST, std::vector<std::string>(8, "-1,-1,-1,-1,-1,-1,-1,-1"),
        R"(<Bomb rowID="2" columnID="3" bombCounter="6"/><Bomb rowID="8" columnID="0" bombCounter="2"/>)"
        R"(<Bomb rowID="-1" columnID="2" bombCounter="2"/>)",
        "3,-1,12", 9, 250);
    EXPECT_TRUE(Cell(2, 3)->isBomb);
    EXPECT_EQ(Cell(2, 3)->bombCounter, 6);
    // A bomb cell has no block id, even though it is occupied.
    EXPECT_EQ(Cell(2, 3)->blockID, -1);
    EXPECT_EQ(Play()->BombList().size(), 1u);
    EXPECT_EQ(Play()->MoveCount, 9);
    EXPECT_EQ(Score(), 250);
    // BLAST keeps the tray full: the restored 3 and 12 stay in front, the gap is dealt into.
    EXPECT_EQ(TrayShape(0)->ShapeID, 3);
    // Shape 12 was saved in the third slot and moves up to the second, closing the gap left by -1.
    EXPECT_EQ(TrayShape(1)->ShapeID, 12);
    EXPECT_NE(TrayShape(2), nullptr);
}

TEST_F(BoardTest, ASavedGameThatIsNotXmlStartsANewGameAndIsDeleted) {
    // The tag is never closed, so parsing fails before any field is read.
    engine::PlayerPrefs::SetString("GameProgressCLASSIC", "<not xml");
    StartMode(GameMode::CLASSIC);
    EXPECT_EQ(Play()->blockGrid.size(), 64u);
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameProgressCLASSIC"));
    // The unreadable save is logged once, and not as an error, as the next check shows.
    EXPECT_EQ(CountLogsContaining("saved game unreadable"), 1);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(BoardTest, BlockCounterAndClearFollowTheMode) {
    StartMode(GameMode::BLAST);
    blockpuzzle::Block* cell = Cell(4, 4);
    // With a counter of 1, a single decrease reaches 0, which starts the game over at once,
    // without a frame in between.
    cell->ConvertToBomb(1);
    ASSERT_TRUE(cell->txtCounter);
    EXPECT_EQ(cell->txtCounter->text(), "1");
    cell->DecreaseCounter();
    EXPECT_EQ(cell->txtCounter->text(), "0");
    EXPECT_TRUE(Play()->IsGameOverStarted());
    cell->ClearBlock(2);
    EXPECT_FALSE(cell->isBomb);
    EXPECT_FALSE(cell->txtCounter->gameObject().activeSelf());
    EXPECT_EQ(cell->PictureName(), "");
    // Looked up before any step, so ClearBlock itself has to create the effect; the argument 2
    // gives the child named with 3.
    EXPECT_NE(cell->transform().Find("Explosion-3"), nullptr);
    StepSeconds(2.2);
    EXPECT_EQ(cell->transform().Find("Explosion-3"), nullptr) << "the effect removes itself";
}

} // namespace
