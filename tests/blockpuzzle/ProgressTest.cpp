// Modes, the countdown, the score and coin displays, best scores and coins, and when the game is saved.
#include "PuzzWorld.h"

#include "blockpuzzle/CoinBalance.h"
#include "blockpuzzle/CurrencyManager.h"
#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/NumberText.h"
#include "blockpuzzle/Timer.h"

#include "engine/core/Application.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using blockpuzzle::GameMode;
using puzz_test::PuzzWorld;

// Each test starts in a puzzle already booted to its main window by PuzzWorld, with the help
// marked as seen, so that StartMode can press its buttons right away.
class ProgressTest : public PuzzWorld {
protected:
    /// The text a display shows at the end of each of the next frames.
    std::vector<std::string> Frames(const engine::Text& text, int frames) {
        // Steps before it reads, so the first entry is the text after one whole frame. What the
        // display shows at the moment of the call is not in the list.
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            Step();
            shown.push_back(text.text());
        }
        return shown;
    }
};

// Starts every mode from a fresh boot and checks the traits that set it apart. A catalogue of more
// than 19 shapes counts as the extended one, and a TimeBar is found only where the mode has a
// countdown.
TEST_F(ProgressTest, EachModeChoosesItsCatalogueTrayBombsAndCountdown) {
    struct Case {
        GameMode mode;
        bool extended;
        bool keptFull;
        bool countdown;
    };
    const Case cases[] = {{GameMode::CLASSIC, false, false, false},
                          {GameMode::TIMED, false, false, true},
                          {GameMode::BLAST, false, true, false},
                          {GameMode::ADVANCE, true, false, false},
                          {GameMode::CHALLENGE, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(blockpuzzle::GameModeName(c.mode));
        // Rebuilds the world so that no mode inherits the previous one's scene or saved data. The
        // pairing stays balanced: this ends the fixture's own SetUp, and the fixture's final
        // TearDown ends the last one made here.
        TearDown();
        SetUp();
        // Drops the host calls made while booting, so that the count below covers only the start
        // of the mode.
        host().ClearCalls();
        StartMode(c.mode);
        EXPECT_EQ(blockpuzzle::GameController::gameMode, c.mode);
        EXPECT_THAT(Stack(), testing::ElementsAre("GamePlay"));
        EXPECT_EQ(Spawner()->ActiveShapeBlockModule.ShapeBlocks.size() > 19, c.extended);
        EXPECT_EQ(Spawner()->keepFilledAlways, c.keptFull);
        EXPECT_EQ(Find("TimeBar") != nullptr, c.countdown);
        // The challenge button asks for no advertisement.
        EXPECT_EQ(host().CountOf("ShowYS"), c.mode == GameMode::CHALLENGE ? 0u : 1u);
    }
}

TEST_F(ProgressTest, TheScoreCountsUpOverNineFramesAndTheFloatingTextHides) {
    StartMode(GameMode::CLASSIC);
    auto* score = blockpuzzle::ScoreManager::Current();
    score->AddScore(200, false);
    // Lets the first count finish, so that the second one starts from a settled 200.
    Step(12);
    score->AddScore(140, true);
    EXPECT_TRUE(score->scoreAnimator->activeSelf());
    EXPECT_EQ(score->txtAnimatedText->text(), "+140");
    // The step is a tenth of the added 140, so each frame adds 14. The first reading is already
    // two steps up, 200 + 2 × 14 = 228; the ninth reaches 340 and the tenth shows that the count
    // stops there.
    EXPECT_THAT(Frames(*score->txtScore, 10),
                testing::ElementsAre("228", "242", "256", "270", "284", "298", "312", "326", "340", "340"));
    EXPECT_TRUE(score->scoreAnimator->activeSelf());
    StepSeconds(1.0);
    EXPECT_FALSE(score->scoreAnimator->activeSelf());
}

// A tenth of 5 is 0 in whole numbers, so the steps move nothing and the display waits at 0. The
// ninth frame must still land on the exact score, or small adds would never show.
TEST_F(ProgressTest, ASmallAddShowsZeroThenTheScore) {
    StartMode(GameMode::CLASSIC);
    auto* score = blockpuzzle::ScoreManager::Current();
    score->AddScore(5, false);
    EXPECT_EQ(score->txtScore->text(), "0"); // the first step, before the first frame ends
    EXPECT_THAT(Frames(*score->txtScore, 9),
                testing::ElementsAre("0", "0", "0", "0", "0", "0", "0", "0", "5"));
}

TEST_F(ProgressTest, TheCoinDisplayCountsOverFiftyFrames) {
    auto* coins = Find("Coins")->GetComponent<blockpuzzle::CoinBalance>();
    // Outlasts the fifty-frame count that runs when the display opens; otherwise it would still be
    // changing the text set below.
    Step(60);
    EXPECT_EQ(coins->txtCoinBalance->text(), "100");
    // The text and the balance are made to differ on purpose: the count has to run from the 1,050
    // on display, not from the old balance of 1,090. With 1,100 as its end the distance is 50,
    // which makes one coin per frame.
    coins->txtCoinBalance->SetText("1,050");
    blockpuzzle::CurrencyManager::Current()->coinBalance = 1090;
    blockpuzzle::CurrencyManager::Current()->AddCoinBalance(10);
    const auto shown = Frames(*coins->txtCoinBalance, 50);
    EXPECT_EQ(coins->txtCoinBalance->text(), "1,100");
    EXPECT_EQ(shown.front(), "1,052") << "1,051 was shown in the frame of the event";
    // Entry i shows 1,052 + i, so entry 47 is 1,099, the last value before the end.
    EXPECT_EQ(shown[47], "1,099");
}

TEST_F(ProgressTest, TheCountdownsLastTickStartsTheTimeOverPathOnce) {
    StartMode(GameMode::TIMED);
    auto* timer = Find("TimeBar")->GetComponent<blockpuzzle::Timer>();
    // Leaves less than one tick on the clock. A tick takes 0.1 s, so the 0.12 s below hold just
    // one, and it ends at −0.05: the tick itself does not clamp at 0.
    timer->timeRemaining = 0.05f;
    StepSeconds(0.12);
    EXPECT_NEAR(timer->timeRemaining, -0.05f, 1e-4f);
    EXPECT_FALSE(timer->IsTicking());
    // Long enough for the time-over alert to come and go and for the rescue offer to open. A
    // second run of the path would show as a further window on the stack.
    StepSeconds(2.2);
    EXPECT_THAT(Stack(), testing::ElementsAre("GamePlay", "Rescue"));
    EXPECT_EQ(Find("GamePlay")->GetComponent<blockpuzzle::GamePlayUI>()->currentGameOverReson,
              blockpuzzle::GameOverReason::TIME_OVER);
    // AddSeconds, unlike the tick, keeps the clock within 0 to 60: −0.05 + 100 is cut to 60, and
    // 60 − 100 is raised to 0.
    timer->AddSeconds(100);
    EXPECT_EQ(timer->timeRemaining, 60.0f);
    timer->AddSeconds(-100);
    EXPECT_EQ(timer->timeRemaining, 0.0f);
}

TEST_F(ProgressTest, BestScoreAndCoinsAfterEachGameOver) {
    struct Case {
        int score;
        int best;
        int coins;
    };
    // The game over shows its numbers in the header's form.
    const Case games[] = {{1234, 1234, 110}, {900, 1234, 120}, {1234, 1234, 130}};
    // The world is not rebuilt between the games, so each builds on the stored values of the one
    // before. Every game over pays 10 coins on top of the initial 100, while 900 leaves the best
    // score of 1,234 alone and an equal score keeps it.
    for (const auto& g : games) {
        SCOPED_TRACE(g.score);
        StartMode(GameMode::BLAST);
        blockpuzzle::ScoreManager::Current()->Score = g.score;
        Play()->OnGameOver();
        Step();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("BestScore_BLAST"), g.best);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance"), g.coins);
        EXPECT_EQ(Find("GameOver")
                      ->transform()
                      .Find("Content/Panel/txtScore")
                      ->gameObject()
                      .GetComponent<engine::Text>()
                      ->text(),
                  blockpuzzle::NumberText::Grouped(g.score));
        EXPECT_EQ(Find("GameOver")
                      ->transform()
                      .Find("Content/Panel/txtBestScore")
                      ->gameObject()
                      .GetComponent<engine::Text>()
                      ->text(),
                  blockpuzzle::NumberText::Grouped(g.best));
        // StartMode presses the play button of the main window, so the next round has to begin
        // there.
        Click("btn-home");
        EXPECT_THAT(Stack(), testing::ElementsAre("MainScreen"));
    }
    // Best scores are kept per mode: three BLAST games leave no entry for CLASSIC.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("BestScore_CLASSIC"));
}

// Zero is a number like any other: the pills of a first start, an empty purse and a resumed game with no
// points show "0"; a damaged store's negative balance reads as 0 and says so.
TEST_F(ProgressTest, ZeroShowsAsZeroEverywhere) {
    // Searches inside one window, because the main window and the game window each have a
    // BestPill.
    auto pill = [](const char* window, const char* name) {
        return FindIn(window, name)->GetComponentInChildren<engine::Text>()->text();
    };
    struct Case {
        const char* name;
        int stored; ///< the stored balance the puzzle starts with
        const char* warning;
    };
    const Case cases[] = {{"no coins", 0, nullptr},
                          {"a negative balance", -40, "is negative; reading it as 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::PlayerPrefs::SetInt("coinBalance", c.stored);
        // SetUp has already booted with the default balance. Only a second boot, after the store
        // is changed, makes the puzzle start from the case's value.
        BootPuzzle();
        Step(60);
        EXPECT_EQ(pill("MainScreen", "BestPill"), "0");
        EXPECT_EQ(pill("MainScreen", "CoinPill"), "0");
        EXPECT_EQ(blockpuzzle::CurrencyManager::Current()->GetCoinBalance(), 0);
        EXPECT_EQ(c.warning != nullptr ? CountLogsContaining(c.warning) : 0, c.warning != nullptr ? 1 : 0);
    }
    // A game resumed with a score of 0.
    StartMode(GameMode::CLASSIC);
    Fill({{2, 2}});
    Play()->MoveCount = 1;
    Click("btn-pause");
    Click("btn-home");
    StartMode(GameMode::CLASSIC);
    // Proves that the saved game was resumed. A new game would also show 0 and let the next check
    // pass for the wrong reason.
    ASSERT_TRUE(Cell(2, 2)->isFilled);
    EXPECT_EQ(blockpuzzle::ScoreManager::Current()->txtScore->text(), "0");
    EXPECT_EQ(pill("GamePlay", "BestPill"), "0");
}

// A coin display that opens starts from the balance last shown, not from 0: the game-over window counts
// the reward alone, and the main window after it shows the new balance at once.
TEST_F(ProgressTest, CoinDisplaysCountFromTheBalanceLastShown) {
    // Lets the main window's display reach 100, which makes 100 the balance last shown.
    Step(60);
    StartMode(GameMode::CLASSIC);
    Play()->OnGameOver();
    Step();
    auto* coins = FindIn("GameOver", "Coins")->GetComponent<engine::Text>();
    // 55 frames cover the whole fifty-frame count, so the last entry is the final balance.
    const auto shown = Frames(*coins, 55);
    // A count from 0 would pass through values below 100, so checking every frame catches it even
    // though the end value would be the same.
    for (const std::string& text : shown) {
        const int value = blockpuzzle::NumberText::ParseLenient(text);
        EXPECT_TRUE(value >= 100 && value <= 110) << text;
    }
    EXPECT_EQ(shown.back(), "110");
    Click("btn-home");
    Step();
    const auto* pill = FindIn("MainScreen", "CoinPill")->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(pill->text(), "110");
    // The score header counts from the score shown, too: a resumed game shows its score at once.
    StartMode(GameMode::CLASSIC);
    blockpuzzle::ScoreManager::Current()->AddScore(3010, false);
    Play()->MoveCount = 1;
    // The score's count takes nine frames; after twelve, 3,010 is the score last shown.
    Step(12);
    Click("btn-pause");
    Click("btn-home");
    StartMode(GameMode::CLASSIC);
    EXPECT_EQ(blockpuzzle::ScoreManager::Current()->txtScore->text(), "3,010");
}

// A deduction is all or nothing: 101 out of 100 returns false and leaves the balance whole, while
// 40 succeeds and the remaining 60 are stored at once.
TEST_F(ProgressTest, DeductingMoreCoinsThanOwnedChangesNothing) {
    auto* currency = blockpuzzle::CurrencyManager::Current();
    EXPECT_FALSE(currency->deductBalance(101));
    EXPECT_EQ(currency->GetCoinBalance(), 100);
    EXPECT_TRUE(currency->deductBalance(40));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance"), 60);
}

// Adding to the largest int must stop at that value, both in memory and in the store, since signed
// overflow is undefined in C++.
TEST_F(ProgressTest, ABalanceAtTheTopOfTheStoreStaysThereWhenCoinsAreAdded) {
    auto* currency = blockpuzzle::CurrencyManager::Current();
    currency->coinBalance = std::numeric_limits<int>::max(); // as `prefs set coinBalance int` can leave it
    currency->AddCoinBalance(10);
    EXPECT_EQ(currency->GetCoinBalance(), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance"), std::numeric_limits<int>::max());
}

TEST_F(ProgressTest, AGameInProgressIsSavedWhenPausedAndResumesThroughTheSamemode) {
    StartMode(GameMode::BLAST);
    // Tray, cells, bomb counter, score and move count all get values that a new game would not
    // have, so each check after the resume can tell restored state from a fresh start.
    SetTray({4, -1, 9});
    Fill({{0, 0}, {7, 7}});
    Cell(2, 2)->ConvertToBomb(5);
    blockpuzzle::ScoreManager::Current()->Score = 320;
    Play()->MoveCount = 12;
    // Pausing the application saves the game by itself, with no pause window open.
    engine::Application::SetPaused(true);
    Step();
    engine::Application::SetPaused(false);
    Step();
    ASSERT_TRUE(engine::PlayerPrefs::HasKey("GameProgressBLAST"));

    // Home from the pause window saves too, and the scene starts afresh at its main window.
    Click("btn-pause");
    Click("btn-home");
    Step(2);
    EXPECT_THAT(Stack(), testing::ElementsAre("MainScreen"));
    // The mode is static and would outlive the scene, so going home has to put it back to CLASSIC.
    EXPECT_EQ(blockpuzzle::GameController::gameMode, GameMode::CLASSIC);
    StartMode(GameMode::BLAST);
    EXPECT_TRUE(Cell(0, 0)->isFilled);
    EXPECT_TRUE(Cell(7, 7)->isFilled);
    EXPECT_TRUE(Cell(2, 2)->isBomb);
    EXPECT_EQ(Cell(2, 2)->bombCounter, 5);
    EXPECT_EQ(Score(), 320);
    EXPECT_EQ(Play()->MoveCount, 12);
    EXPECT_EQ(TrayShape(0)->ShapeID, 4);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GameProgressBLAST")) << "kept until the game ends";
}

TEST_F(ProgressTest, AFinishedGameIsNeverSaved) {
    StartMode(GameMode::CLASSIC);
    // The game ends before the pause. The same pause that stores a running game must then write
    // nothing, or a finished game could be resumed.
    Play()->OnGameOver();
    Step();
    engine::Application::SetPaused(true);
    Step();
    engine::Application::SetPaused(false);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameProgressCLASSIC"));
}

} // namespace
