// What a player sees answer a move: the banner of lines, combos and a new best, the game over's new-best
// badge, the outlined "+n" clear of the finger, and a held shape that leaves its preview in sight.
#include "PuzzWorld.h"

#include "blockpuzzle/OutlinedText.h"
#include "blockpuzzle/PlayFeedback.h"

#include <gmock/gmock.h>

// Named, so that a unity build batching this file with others keeps its helpers apart.
namespace feedback_test {
namespace {

using blockpuzzle::GameMode;
using blockpuzzle::PlayFeedback;
using puzz_test::PuzzWorld;

constexpr int SINGLE = 0;
constexpr int V5 = 8;
constexpr int SQUARE3 = 10;

class FeedbackTest : public PuzzWorld {
protected:
    PlayFeedback* Feedback() { return Find("GamePlay")->GetComponent<PlayFeedback>(); }
    std::string Banner() {
        engine::GameObject* banner = Feedback()->banner.Get();
        return banner != nullptr && banner->activeSelf() ? Feedback()->bannerText->GetText() : std::string();
    }
    /// Drops a single cell on (r, c) and lets the move's check and clears run.
    void DropSingle(int r, int c) {
        SetTray({SINGLE, -1, -1});
        Drag(0, r, c);
        StepSeconds(0.15);
    }
};

TEST_F(FeedbackTest, TheBannerNamesSeveralLinesAndAStreakOfClearingMoves) {
    struct Case {
        int lines;
        int streak;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, ""},           {2, 1, "双消！"},  {3, 1, "三消！"},          {4, 1, "超级消除！"},
        {6, 1, "超级消除！"}, {1, 2, "连击 ×2"}, {2, 3, "双消！  连击 ×3"}, {0, 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlayFeedback::MessageFor(c.lines, c.streak), c.text) << c.lines << " lines, " << c.streak;
    }
}

// In play: a row and a column at once, then a clear in the next move (a combo of 2), then a move without
// a clear ends the streak.
TEST_F(FeedbackTest, ClearsInPlayShowTheBannerAndAMoveWithoutAClearEndsTheStreak) {
    StartMode(GameMode::CLASSIC);
    FillRow(0, 0);
    for (int r = 1; r < 8; ++r) {
        Fill({{r, 0}});
    }
    DropSingle(0, 0);
    EXPECT_EQ(Banner(), "双消！");
    StepSeconds(1.0);
    FillRow(5, 3);
    DropSingle(5, 3);
    EXPECT_EQ(Banner(), "连击 ×2");
    EXPECT_EQ(Feedback()->Streak(), 2);
    StepSeconds(PlayFeedback::SHOW_SECONDS + 0.1);
    EXPECT_EQ(Banner(), "") << "the banner goes";
    DropSingle(7, 7);
    EXPECT_EQ(Feedback()->Streak(), 0);
    EXPECT_EQ(Banner(), "");
}

// Passing the mode's best in play shows "new best" once; the game over shows its badge only for a game
// that set a best, and a first game (no best to pass) gets no banner in play.
TEST_F(FeedbackTest, PassingTheBestIsCelebratedOnceInPlayAndOnTheGameOver) {
    struct Case {
        const char* name;
        int best; ///< stored before the game; -1 for none
        int points;
        bool banner;
        bool badge;
    };
    const Case cases[] = {{"best passed", 100, 150, true, true},
                          {"best not reached", 500, 150, false, false},
                          {"a first game", -1, 150, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.best >= 0) {
            engine::PlayerPrefs::SetInt("BestScore_CLASSIC", c.best);
        }
        StartMode(GameMode::CLASSIC);
        auto* score = blockpuzzle::ScoreManager::Current();
        score->AddScore(c.points / 2, false);
        score->AddScore(c.points - c.points / 2, false);
        Step();
        EXPECT_EQ(Banner() == "新纪录！", c.banner);
        EXPECT_EQ(Feedback()->BestAnnounced(), c.banner);
        Play()->OnGameOver();
        Step();
        EXPECT_EQ(FindIn("GameOver", "NewBest")->activeSelf(), c.badge);
    }
}

// The "+n" of a move floats above where the finger let go, and every outline copy says the same.
TEST_F(FeedbackTest, ThePointsFloatAboveTheFingerWithAnOutline) {
    StartMode(GameMode::CLASSIC);
    DropSingle(4, 4);
    auto* score = blockpuzzle::ScoreManager::Current();
    ASSERT_TRUE(score->scoreAnimator->activeSelf());
    const auto* outlined = score->scoreAnimator->GetComponent<blockpuzzle::OutlinedText>();
    ASSERT_NE(outlined, nullptr);
    EXPECT_EQ(outlined->GetText(), "+10");
    EXPECT_GE(outlined->edges.size(), 4u);
    for (const auto& edge : outlined->edges) {
        EXPECT_EQ(edge->text(), "+10");
    }
    EXPECT_GT(score->scoreAnimator->transform().position().y, engine::Input::pointerPosition().y + 50.0f)
        << "the canvas is in pixels";
}

// While a shape is held over the board, none of its blocks covers a cell of its own preview.
TEST_F(FeedbackTest, AHeldShapeNeverHidesItsPreview) {
    StartMode(GameMode::CLASSIC);
    for (int id : {SINGLE, SQUARE3, V5}) {
        SCOPED_TRACE(id);
        SetTray({id, -1, -1});
        Drag(0, 3, 2, false);
        ASSERT_FALSE(Play()->highlightingBlocks.empty());
        const blockpuzzle::ShapeInfo* shape = Play()->currentShape.Get();
        ASSERT_NE(shape, nullptr);
        for (const auto& part : shape->ShapeBlocks) {
            const auto* block = dynamic_cast<const engine::RectTransform*>(&part.block->transform());
            ASSERT_NE(block, nullptr);
            const auto b = block->GetWorldCorners();
            for (const auto& ref : Play()->highlightingBlocks) {
                const auto c = static_cast<const engine::RectTransform&>(ref->transform()).GetWorldCorners();
                const bool overlap = b[0].x < c[2].x && c[0].x < b[2].x && b[0].y < c[2].y && c[0].y < b[2].y;
                EXPECT_FALSE(overlap) << "a block over cell " << ref->rowID << "," << ref->columnID;
            }
        }
        Play()->CancelDrag();
        engine::Input::InjectPointerUp({0, 0});
        StepSeconds(0.8);
    }
}

} // namespace
} // namespace feedback_test
