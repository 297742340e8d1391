// A whole BLAST game played headless through the pointer, like a player: each move drags the first tray
// shape that fits onto the first cell it fits, until the game-over window opens.
#include "PuzzWorld.h"

#include <gmock/gmock.h>

namespace {

using blockpuzzle::GameMode;
using puzz_test::PuzzWorld;

class ScriptedGameTest : public PuzzWorld {
protected:
    /// Drags the first shape that fits somewhere; false when none does.
    bool PlayOneMove() {
        for (int slot = 0; slot < 3; ++slot) {
            blockpuzzle::ShapeInfo* shape = TrayShape(slot);
            if (shape == nullptr) {
                continue;
            }
            for (const auto& ref : Play()->blockGrid) {
                const blockpuzzle::Block* cell = ref.Get();
                if (cell != nullptr && !cell->isFilled && Play()->CheckShapeCanPlace(*cell, *shape)) {
                    const int before = Play()->MoveCount;
                    Drag(slot, cell->rowID, cell->columnID);
                    EXPECT_EQ(Play()->MoveCount, before + 1) << "the drag landed where it fits";
                    StepSeconds(0.8); // board check, clears, refill, bomb countdown
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(ScriptedGameTest, ABlastGamePlayedToItsEndStoresTheBestScoreAndTheCoins) {
    StartMode(GameMode::BLAST);
    int moves = 0;
    while (!Play()->IsGameOverStarted() && moves < 400) {
        if (!PlayOneMove()) {
            StepSeconds(2.5); // stuck: the alert, then the game-over window
            break;
        }
        ++moves;
    }
    StepSeconds(2.5);
    ASSERT_THAT(Stack(), testing::ElementsAre("GamePlay", "GameOver")) << "after " << moves << " moves";
    const int finalScore = Score();
    EXPECT_GT(moves, 5);
    EXPECT_GT(finalScore, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BestScore_BLAST", -1), finalScore);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance", -1), 110);
    EXPECT_EQ(host().CountOf("ShowYS"), 2u) << "the mode button and the game-over window";
    // A finished game is not kept: leaving and choosing BLAST again starts afresh.
    Click("btn-home");
    StartMode(GameMode::BLAST);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Play()->BombList().empty());
    EXPECT_TRUE(ErrorLines().empty());
}

} // namespace
