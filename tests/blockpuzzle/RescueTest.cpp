// The end of a game: the alert says why, a game with a rescue left is offered one for a rewarded video,
// and the offer's three ways out (the reward, "no thanks" or the back key, the countdown).
#include "PuzzWorld.h"

#include "blockpuzzle/GameProgressManager.h"
#include "blockpuzzle/PuzzStrings.h"
#include "blockpuzzle/RescueScreen.h"
#include "blockpuzzle/Timer.h"

#include <gmock/gmock.h>

// Named, so that a unity build batching this file with others keeps its helpers apart.
namespace rescue_test {
namespace {

using blockpuzzle::GameMode;
using blockpuzzle::GameOverReason;
using puzz_test::PuzzWorld;
using testing::ElementsAre;

class RescueTest : public PuzzWorld {
protected:
    /// A game of the mode with one move made, then ended for the reason; runs until the alert shows.
    void EndGame(GameMode mode, GameOverReason reason,
                 std::initializer_list<std::pair<int, int>> cells = {}) {
        StartMode(mode);
        Fill(cells);
        SetTray({0, -1, -1});
        Drag(0, 7, 0);
        StepSeconds(0.7);
        ASSERT_TRUE(engine::PlayerPrefs::HasKey(Key(mode)));
        if (reason == GameOverReason::TIME_OVER) {
            Play()->OnTimeOver();
        } else if (reason == GameOverReason::BOMB_COUNTER_ZERO) {
            Play()->OnBombCounterOver();
        } else {
            Play()->OnUnableToPlaceShape();
        }
        StepSeconds(0.6);
    }
    static std::string Key(GameMode mode) { return blockpuzzle::GameProgressManager::ProgressKey(mode); }
    static std::string AlertText() { return FindIn("Alert", "Text")->GetComponent<engine::Text>()->text(); }
    void Reward() {
        // The host's answer to a watched video, to the channel bridge's object.
        host().Reply("ShowADManager", "RewardCallBack", "");
        Step(2);
    }
    blockpuzzle::RescueScreen* Offer() { return Find("Rescue")->GetComponent<blockpuzzle::RescueScreen>(); }
    blockpuzzle::Timer* Clock() { return Find("TimeBar")->GetComponent<blockpuzzle::Timer>(); }
};

TEST_F(RescueTest, TheAlertSaysWhyTheGameEnds) {
    struct Case {
        GameMode mode;
        GameOverReason reason;
        const char* zh;
        const char* en;
    };
    const Case cases[] = {
        {GameMode::CLASSIC, GameOverReason::OUT_OF_MOVES, "没有可以放置的位置了！",
         "No room left for these blocks!"},
        {GameMode::BLAST, GameOverReason::BOMB_COUNTER_ZERO, "炸弹爆炸了！", "A bomb went off!"},
        {GameMode::TIMED, GameOverReason::TIME_OVER, "时间到！", "Time is up!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zh);
        TearDown();
        SetUp();
        EndGame(c.mode, c.reason);
        ASSERT_NE(Find("Alert"), nullptr);
        EXPECT_EQ(AlertText(), c.zh);
        blockpuzzle::PuzzStrings::SetLanguage(blockpuzzle::EPuzzLanguage::English);
        EXPECT_EQ(blockpuzzle::PuzzStrings::Tr(blockpuzzle::GamePlayUI::AlertKey(c.reason)), c.en);
        blockpuzzle::PuzzStrings::SetLanguage(blockpuzzle::EPuzzLanguage::Chinese);
    }
}

// The reward rescues the game: out of moves clears the centre rows and columns, out of time gives 30 s
// back and the clock runs again. The rescued game is saved, and its next end has no offer.
TEST_F(RescueTest, TheRewardRescuesTheGameOnceAndTheNextEndIsFinal) {
    const GameMode modes[] = {GameMode::CLASSIC, GameMode::TIMED};
    for (GameMode mode : modes) {
        SCOPED_TRACE(blockpuzzle::GameModeName(mode));
        TearDown();
        SetUp();
        const bool timed = mode == GameMode::TIMED;
        EndGame(mode, timed ? GameOverReason::TIME_OVER : GameOverReason::OUT_OF_MOVES,
                {{3, 0}, {0, 4}, {6, 6}});
        StepSeconds(1.5);
        ASSERT_THAT(Stack(), ElementsAre("GamePlay", "Rescue"));
        EXPECT_EQ(FindIn("Rescue", "txtReason")->GetComponent<engine::Text>()->text(),
                  blockpuzzle::PuzzStrings::Tr(timed ? "rescue.time" : "rescue.moves"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance", 100), 100) << "not ended yet";
        if (timed) {
            Clock()->timeRemaining = 0.0f;
        }
        host().ClearCalls();
        Click("btn-rescue");
        EXPECT_EQ(host().CountOf("ShowVideo"), 1u);
        Reward();
        Reward(); // a second reward rescues nothing more
        StepSeconds(1.0);
        EXPECT_THAT(Stack(), ElementsAre("GamePlay"));
        EXPECT_EQ(Play()->TotalRescueDone, 1);
        if (timed) {
            EXPECT_NEAR(Clock()->timeRemaining, 29.25f, 0.5f) << "30 s back, then the clock ran on";
            EXPECT_TRUE(Clock()->IsTicking());
            EXPECT_TRUE(Cell(6, 6)->isFilled);
        } else {
            EXPECT_FALSE(Cell(3, 0)->isFilled) << "row 3 cleared";
            EXPECT_FALSE(Cell(0, 4)->isFilled) << "column 4 cleared";
            EXPECT_TRUE(Cell(6, 6)->isFilled);
        }
        ASSERT_TRUE(engine::PlayerPrefs::HasKey(Key(mode))) << "the rescued game is saved";
        // The next end has no rescue: straight to the game over after the alert, and stored.
        if (timed) {
            Play()->OnTimeOver();
        } else {
            Play()->OnUnableToPlaceShape();
        }
        Step();
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key(mode)));
        StepSeconds(2.2);
        EXPECT_THAT(Stack(), ElementsAre("GamePlay", "GameOver"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance"), 110);
    }
}

// A video closed without reward leaves the offer open with its countdown stopped; every way of turning
// the offer down ends the game once, with its coins, and leaves no saved game.
TEST_F(RescueTest, TurningTheOfferDownEndsTheGame) {
    enum class Way { NoThanks, BackKey, Countdown, NoRewardThenNoThanks, VideoThenBackKey };
    struct Case {
        const char* name;
        Way way;
    };
    const Case cases[] = {{"no thanks", Way::NoThanks},
                          {"back key", Way::BackKey},
                          {"countdown", Way::Countdown},
                          {"video closed without reward", Way::NoRewardThenNoThanks},
                          {"back key while the video plays", Way::VideoThenBackKey}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EndGame(GameMode::CLASSIC, GameOverReason::OUT_OF_MOVES);
        StepSeconds(1.5);
        ASSERT_THAT(Stack(), ElementsAre("GamePlay", "Rescue"));
        switch (c.way) {
        case Way::NoThanks:
            Click("btn-norescue");
            break;
        case Way::BackKey:
            PressBack();
            break;
        case Way::Countdown:
            StepSeconds(blockpuzzle::RescueScreen::OfferSeconds - 1.0);
            EXPECT_THAT(Stack(), ElementsAre("GamePlay", "Rescue")) << "still on offer";
            StepSeconds(1.2);
            break;
        case Way::NoRewardThenNoThanks:
            Click("btn-rescue");
            StepSeconds(blockpuzzle::RescueScreen::OfferSeconds + 2.0);
            ASSERT_THAT(Stack(), ElementsAre("GamePlay", "Rescue")) << "waits for the video";
            EXPECT_TRUE(Offer()->IsWaitingForVideo());
            EXPECT_TRUE(FindIn("Rescue", "txtWaiting")->activeSelf());
            Click("btn-norescue");
            break;
        case Way::VideoThenBackKey:
            Click("btn-rescue");
            PressBack();
            break;
        }
        Step();
        EXPECT_THAT(Stack(), ElementsAre("GamePlay", "GameOver"));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key(GameMode::CLASSIC)));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance"), 110);
        Reward(); // a late reward rescues nothing
        EXPECT_THAT(Stack(), ElementsAre("GamePlay", "GameOver"));
        EXPECT_EQ(Play()->TotalRescueDone, 0);
    }
}

// A kill during the offer loses nothing: the game resumes at its last move, with its rescue still left.
TEST_F(RescueTest, AGameKilledDuringTheOfferResumesWithItsRescue) {
    EndGame(GameMode::CLASSIC, GameOverReason::OUT_OF_MOVES);
    StepSeconds(1.5);
    ASSERT_THAT(Stack(), ElementsAre("GamePlay", "Rescue"));
    const std::string saved = engine::PlayerPrefs::GetString(Key(GameMode::CLASSIC));
    ASSERT_FALSE(saved.empty());
    TearDown();
    SetUp();
    engine::PlayerPrefs::SetString(Key(GameMode::CLASSIC), saved);
    StartMode(GameMode::CLASSIC);
    EXPECT_TRUE(Cell(7, 0)->isFilled);
    EXPECT_EQ(Play()->MoveCount, 1);
    EXPECT_TRUE(Play()->IsRescueAvailable());
}

} // namespace
} // namespace rescue_test
