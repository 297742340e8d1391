// The saved game over a game's life: saved after every move, kept through a resume, gone once the game
// ends (with the best score and the coins stored in the same transaction), and the countdown's time left.
#include "PuzzWorld.h"

#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/SavedGameXml.h"
#include "blockpuzzle/Timer.h"

#include "engine/core/Application.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using blockpuzzle::GameMode;
using blockpuzzle::GameProgressManager;
using blockpuzzle::PreviousSessionData;
using puzz_test::PuzzWorld;

class SavedGameTest : public PuzzWorld {
protected:
    static std::optional<PreviousSessionData> Saved(GameMode mode) {
        const std::string text = engine::PlayerPrefs::GetString(GameProgressManager::ProgressKey(mode));
        return text.empty() ? std::nullopt : blockpuzzle::SavedGameXml::Read(text, mode);
    }

    /// Places a single cell at (r, c) from the first slot and lets the move finish.
    void PlaceSingle(int r, int c) {
        SetTray({0, -1, -1});
        Drag(0, r, c);
        StepSeconds(0.7);
    }

    /// What a killed process leaves: only the store survives. The world starts again with the stored
    /// text of the mode's saved game, as a new process would find it.
    void KillAndRestart(GameMode mode) {
        const std::string key = GameProgressManager::ProgressKey(mode);
        const std::string text = engine::PlayerPrefs::GetString(key);
        TearDown();
        SetUp();
        if (!text.empty()) {
            engine::PlayerPrefs::SetString(key, text);
        }
    }

    void BackgroundAndReturn() {
        engine::Application::SetPaused(true);
        Step();
        engine::Application::SetPaused(false);
        Step();
    }
};

TEST_F(SavedGameTest, EveryMoveIsSavedAndAKilledGameResumesAtItsLastMove) {
    StartMode(GameMode::CLASSIC);
    EXPECT_FALSE(Saved(GameMode::CLASSIC)) << "no move yet";
    PlaceSingle(3, 3);
    auto saved = Saved(GameMode::CLASSIC);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->movesCount, 1);
    EXPECT_EQ(saved->score, Score());
    EXPECT_EQ(saved->blockGridInfo[3], "-1,-1,-1,0,-1,-1,-1,-1");

    KillAndRestart(GameMode::CLASSIC);
    StartMode(GameMode::CLASSIC);
    EXPECT_TRUE(Cell(3, 3)->isFilled);
    EXPECT_EQ(Score(), saved->score);
    EXPECT_EQ(Play()->MoveCount, 1);
    // The resumed game stays saved: a second kill right away still resumes it.
    KillAndRestart(GameMode::CLASSIC);
    StartMode(GameMode::CLASSIC);
    EXPECT_TRUE(Cell(3, 3)->isFilled);
    EXPECT_EQ(Play()->MoveCount, 1);
}

TEST_F(SavedGameTest, AMoveThatClearsALineIsSavedWithTheLineAlreadyEmpty) {
    StartMode(GameMode::CLASSIC);
    FillRow(0, 7);
    Fill({{1, 7}});
    SetTray({0, -1, -1});
    Drag(0, 0, 7);
    StepSeconds(0.12); // the check has run; the row is still clearing cell by cell
    ASSERT_TRUE(Cell(0, 0)->isFilled || Cell(0, 7)->isFilled);
    auto saved = Saved(GameMode::CLASSIC);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->blockGridInfo[0], "-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(saved->blockGridInfo[1], "-1,-1,-1,-1,-1,-1,-1,0");
    EXPECT_EQ(saved->score, Score());
    StepSeconds(0.6);
    EXPECT_EQ(Saved(GameMode::CLASSIC)->shapeInfo.find("-1,-1,-1"), std::string::npos) << "the new tray";
}

TEST_F(SavedGameTest, ABombMoveIsSavedWithItsCountedDownBombs) {
    StartMode(GameMode::BLAST);
    Cell(5, 5)->ConvertToBomb(6);
    PlaceSingle(3, 3);
    auto saved = Saved(GameMode::BLAST);
    ASSERT_TRUE(saved);
    EXPECT_THAT(saved->placedBombInfo, testing::Contains(blockpuzzle::PlacedBomb{5, 5, 5}));
}

TEST_F(SavedGameTest, AnEndedGameLeavesNoSavedGameOnAnyWayBack) {
    struct Case {
        const char* name;
        bool replay; ///< else home, then the same mode
    };
    const Case cases[] = {{"replay", true}, {"home, then the same mode", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartMode(GameMode::BLAST);
        Fill({{0, 0}, {7, 7}});
        blockpuzzle::ScoreManager::Current()->Score = 320;
        Play()->MoveCount = 4;
        BackgroundAndReturn(); // saved as the app went to the background
        ASSERT_TRUE(Saved(GameMode::BLAST));
        Play()->OnUnableToPlaceShape();
        StepSeconds(2.5);
        ASSERT_THAT(Stack(), testing::ElementsAre("GamePlay", "Rescue"));
        EXPECT_TRUE(Saved(GameMode::BLAST)) << "not ended while a rescue is on offer";
        Click("btn-norescue");
        ASSERT_THAT(Stack(), testing::ElementsAre("GamePlay", "GameOver"));
        EXPECT_FALSE(Saved(GameMode::BLAST));
        if (c.replay) {
            Click("btn-replay");
        } else {
            Click("btn-home");
            StartMode(GameMode::BLAST);
        }
        StepSeconds(1.0);
        ASSERT_NE(Play(), nullptr);
        EXPECT_FALSE(Cell(0, 0)->isFilled);
        EXPECT_FALSE(Cell(7, 7)->isFilled);
        EXPECT_EQ(Score(), 0);
    }
}

TEST_F(SavedGameTest, TheGamesEndStoresBestAndCoinsBeforeTheAlertEnds) {
    struct Case {
        const char* name;
        GameMode mode; ///< TIMED ends by the time running out, CLASSIC by no shape fitting
    };
    const Case cases[] = {{"no shape fits", GameMode::CLASSIC}, {"time over", GameMode::TIMED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartMode(c.mode);
        PlaceSingle(3, 3);
        blockpuzzle::ScoreManager::Current()->Score = 500;
        Play()->TotalRescueDone = 1; // the rescue used: this end is final
        ASSERT_TRUE(Saved(c.mode));
        if (c.mode == GameMode::TIMED) {
            Play()->OnTimeOver();
        } else {
            Play()->OnUnableToPlaceShape();
        }
        Step();
        // The process may die during the alert: everything is stored already.
        const std::string best = blockpuzzle::ScoreManager::BestScoreKey(c.mode);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(best), 500);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance"), 110);
        EXPECT_FALSE(Saved(c.mode));
        StepSeconds(2.5);
        ASSERT_THAT(Stack(), testing::ElementsAre("GamePlay", "GameOver"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance"), 110) << "the window adds nothing more";
        EXPECT_EQ(blockpuzzle::CurrencyManager::Current()->GetCoinBalance(), 110);
    }
}

TEST_F(SavedGameTest, LeavingAGameWithNoMoveSavesNothing) {
    StartMode(GameMode::CLASSIC);
    BackgroundAndReturn();
    EXPECT_FALSE(Saved(GameMode::CLASSIC));
    Click("btn-pause");
    Click("btn-home");
    Step(2);
    EXPECT_FALSE(Saved(GameMode::CLASSIC));
}

TEST_F(SavedGameTest, TheCountdownStopsWhileAWindowIsOverThePlayAndResumesFromTheSavedTime) {
    StartMode(GameMode::TIMED);
    auto* timer = Find("TimeBar")->GetComponent<blockpuzzle::Timer>();
    timer->timeRemaining = 40.0f;
    Click("btn-pause");
    StepSeconds(3.0);
    EXPECT_NEAR(timer->timeRemaining, 40.0f, 0.35f) << "ticking while paused";
    Click("btn-close");
    StepSeconds(1.0);
    EXPECT_NEAR(timer->timeRemaining, 38.7f, 0.35f);

    PlaceSingle(3, 3);
    // Saved when the move completed, a little before now.
    EXPECT_NEAR(static_cast<float>(Saved(GameMode::TIMED)->remainingTime), timer->timeRemaining, 2.0f);
    Click("btn-pause");
    Click("btn-home");
    Step(2);
    const int left = Saved(GameMode::TIMED)->remainingTime;
    EXPECT_LT(left, 40) << "not a full minute";
    StartMode(GameMode::TIMED);
    timer = Find("TimeBar")->GetComponent<blockpuzzle::Timer>();
    // Resumed from the stored time, less the time the game has run since it opened.
    EXPECT_LE(timer->timeRemaining, static_cast<float>(left));
    EXPECT_GT(timer->timeRemaining, static_cast<float>(left) - 1.5f);
    EXPECT_TRUE(Cell(3, 3)->isFilled);
}

} // namespace
