// The manager: best score, end texts, the pool's growth and wrap-around search, spawning after drops, the
// clear-the-box reward (and what must not score twice), and the ways out of the scene.
#include "MergeWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace merge_test {
namespace {

class ManagerTest : public MergeWorld {
protected:
    void Reward() {
        host().Reply(channel::ADManager::OBJECT_NAME, channel::ADManager::REWARD_METHOD, "");
        Step();
    }
    int ActiveCount() { return static_cast<int>(Manager()->ActiveCircles().size()); }
};

// A fresh install: "MaxScore" is created as 0 and shown as "0" on the start screen.
TEST_F(ManagerTest, FirstStartCreatesMaxScoreAsZero) {
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("MaxScore"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MaxScore", -1), 0);
    EXPECT_STREQ(Text(Manager()->StartScoreText), "0");
    EXPECT_STREQ(Text(Manager()->maxScoreText), "0");
}

// The game's end: the texts put "分数: " before the final and the best score; the better one is stored.
struct EndCase {
    const char* name;
    int stored;
    int score;
    const char* final;
    const char* best;
    int bestStored;
};
class EndTexts : public ManagerTest, public testing::WithParamInterface<EndCase> {
protected:
    void BeforeBoot() override { engine::PlayerPrefs::SetInt("MaxScore", GetParam().stored); }
};

TEST_P(EndTexts, ShowFinalAndBestScoreAndStoreTheBetter) {
    const EndCase& c = GetParam();
    EXPECT_STREQ(Text(Manager()->StartScoreText), std::to_string(c.stored).c_str());
    Click("btn-start");
    Manager()->score = c.score;
    Step();
    Manager()->GameOver();
    EXPECT_EQ(host().CountOf("ShowYS"), 2u) << "the start button's and the game over's";
    StepSeconds(1.2);
    ASSERT_TRUE(Manager()->endGroup->activeSelf());
    EXPECT_STREQ(Text(Manager()->subScoreText), c.final);
    EXPECT_STREQ(Text(Manager()->MyMaxScoreText), c.best);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MaxScore", -1), c.bestStored);
}

INSTANTIATE_TEST_SUITE_P(End, EndTexts,
                         testing::Values(EndCase{"BelowBest", 300, 120, "分数: 120", "分数: 300", 300},
                                         EndCase{"NewBest", 300, 450, "分数: 450", "分数: 450", 450}),
                         [](const auto& test) { return std::string(test.param.name); });

// The best score is stored as the game ends with the points the pieces left in the box will add, so
// closing the app while they vanish one by one loses nothing.
TEST_F(ManagerTest, BestScoreIsStoredAtGameOverWithThePiecesStillToScore) {
    Place(5, -1.5f, FLOOR_TOP + 1.0f);
    Place(3, 1.5f, FLOOR_TOP + 1.0f);
    StepSeconds(0.5);
    Manager()->score = 10;
    Manager()->GameOver();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MaxScore", -1), 10 + 32 + 8);
    StepSeconds(1.5);
    EXPECT_EQ(Manager()->score, 10 + 32 + 8);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MaxScore", -1), 50);
    EXPECT_EQ(ActiveCount(), 0);
}

// Game over lets the pieces vanish one at a time and spawns nothing more; a second call changes nothing.
TEST_F(ManagerTest, GameOverClearsOneByOneAndOnlyOnce) {
    Click("btn-start");
    StepSeconds(0.6);
    for (int i = 0; i < 3; ++i) {
        Place(1, -2.0f + 2.0f * static_cast<float>(i), FLOOR_TOP + 0.5f);
    }
    StepSeconds(0.5);
    const int before = ActiveCount(); // the three and the waiting piece
    ASSERT_EQ(before, 4);
    Manager()->GameOver();
    Manager()->GameOver();
    EXPECT_EQ(host().CountOf("ShowYS"), 2u);
    StepSeconds(0.05);
    int vanishing = 0;
    for (Circle* piece : Manager()->ActiveCircles()) {
        vanishing += piece->IsVanishing();
    }
    EXPECT_EQ(vanishing, 1) << "one at a time, 0.1 s apart";
    StepSeconds(2.0);
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(Manager()->score, 3 * 2 + 1);
    StepSeconds(2.0);
    EXPECT_EQ(ActiveCount(), 0) << "no piece spawns after the end";
}

// Pool: more pieces in use than made at the start make a new piece and effect, named by their index; the
// search wraps from the end to the start without skipping a piece.
TEST_F(ManagerTest, PoolGrowsWhenExhaustedAndSearchWraps) {
    PlumGameManager* m = Manager();
    ASSERT_EQ(m->circlePool.size(), 30u);
    ASSERT_EQ(m->effectPool.size(), 30u);
    EXPECT_EQ(m->circlePool[7]->gameObject().name(), "Circle 7");
    EXPECT_EQ(m->effectPool[7]->gameObject().name(), "Effect 7");
    for (auto& piece : m->circlePool) {
        piece->gameObject().SetActive(true);
    }
    m->circlePool[29]->gameObject().SetActive(false);
    m->circlePool[0]->gameObject().SetActive(false);
    m->poolCursor = 28;
    EXPECT_EQ(m->GetCircle(), m->circlePool[29].Get());
    m->circlePool[29]->gameObject().SetActive(true);
    EXPECT_EQ(m->GetCircle(), m->circlePool[0].Get()) << "wraps to the start";
    EXPECT_EQ(m->poolCursor, 0);
    m->circlePool[0]->gameObject().SetActive(true);
    Circle* grown = m->GetCircle();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(m->circlePool.size(), 31u);
    EXPECT_EQ(grown, m->circlePool[30].Get());
    EXPECT_EQ(grown->gameObject().name(), "Circle 30");
    EXPECT_EQ(m->effectPool.back()->gameObject().name(), "Effect 30");
    EXPECT_EQ(grown->effect.Get(), m->effectPool.back().Get());
    EXPECT_EQ(m->poolCursor, 0) << "growing leaves the cursor";
}

// Spawning: level 0 while maxLevel is 1; once level 4 has formed, levels 0 to 4.
TEST_F(ManagerTest, SpawnLevelsFollowMaxLevel) {
    struct Case {
        int maxLevel;
        int highest; // the highest level that may come
    };
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{4, 4}, Case{8, 4}}) {
        Manager()->maxLevel = c.maxLevel;
        int seen = -1;
        for (int i = 0; i < 200; ++i) {
            Manager()->NextCircle();
            Circle* piece = Manager()->lastCircle.Get();
            ASSERT_NE(piece, nullptr);
            seen = std::max(seen, piece->level);
            piece->gameObject().SetActive(false);
        }
        EXPECT_EQ(seen, c.highest) << "maxLevel " << c.maxLevel;
    }
}

// Tapping twice quickly: the second touch finds no waiting piece until 1 s after the drop.
TEST_F(ManagerTest, SecondTapWaitsForTheNextPiece) {
    Click("btn-start");
    StepSeconds(0.6);
    Circle* first = Manager()->lastCircle.Get();
    ASSERT_NE(first, nullptr);
    Manager()->TouchDown();
    Manager()->TouchUp();
    EXPECT_TRUE(first->rigid->simulated());
    Manager()->TouchDown();
    Manager()->TouchUp();
    EXPECT_FALSE(Manager()->lastCircle);
    StepSeconds(0.9);
    EXPECT_FALSE(Manager()->lastCircle);
    StepSeconds(0.2);
    ASSERT_TRUE(Manager()->lastCircle);
    EXPECT_NE(Manager()->lastCircle.Get(), first);
    EXPECT_FALSE(Manager()->lastCircle->rigid->simulated()) << "it waits at the spawn point";
}

// The clear-the-box reward: every piece vanishes and scores; the waiting piece comes back at level 0 after
// 0.5 s; the game goes on.
TEST_F(ManagerTest, RewardClearsTheBoxAndBringsTheWaitingPieceBackAtLevelZero) {
    Click("btn-start");
    StepSeconds(0.6);
    Circle* waiting = Manager()->lastCircle.Get();
    ASSERT_NE(waiting, nullptr);
    waiting->level = 2; // a waiting piece of level 2
    Place(4, -1.5f, FLOOR_TOP + 1.0f);
    Place(6, 1.2f, FLOOR_TOP + 1.0f);
    StepSeconds(0.5);
    engine::Input::InjectKeyDown("Space");
    Step();
    engine::Input::InjectKeyUp("Space");
    EXPECT_EQ(host().CountOf("ShowVideo"), 1u);
    Reward();
    StepSeconds(0.45);
    EXPECT_EQ(Manager()->score, 4 + 16 + 64);
    EXPECT_EQ(ActiveCount(), 0);
    StepSeconds(0.1);
    ASSERT_EQ(Manager()->lastCircle.Get(), waiting);
    EXPECT_TRUE(waiting->gameObject().activeSelf());
    EXPECT_EQ(waiting->level, 0);
    EXPECT_FALSE(Manager()->isGameOver);
    Manager()->TouchDown();
    Manager()->TouchUp();
    StepSeconds(1.1);
    EXPECT_TRUE(Manager()->lastCircle) << "the game goes on";
}

// A video closed without reward changes nothing; the reward after game over, or on pieces already on their
// way out, adds nothing.
TEST_F(ManagerTest, RewardWithoutVideoEndOrAfterTheEndAddsNothing) {
    Place(3, 0.0f, FLOOR_TOP + 1.0f);
    StepSeconds(0.5);
    Manager()->ItemBoom();
    StepSeconds(1.0);
    EXPECT_EQ(ActiveCount(), 1) << "no reward message: nothing happens";
    EXPECT_EQ(Manager()->score, 0);
    Manager()->GameOver();
    Reward(); // the video watched meanwhile
    StepSeconds(2.0);
    EXPECT_EQ(Manager()->score, 8) << "the piece scores once, at game over";
}

TEST_F(ManagerTest, RewardOnAVanishingPieceDoesNotScoreItTwice) {
    const float r = Radius(2);
    Place(2, -r, FLOOR_TOP + r);
    Place(2, r, FLOOR_TOP + r);
    Step(3); // the merge has begun: one piece is gliding into the other
    Manager()->ItemBoom();
    Reward();
    StepSeconds(1.5);
    EXPECT_EQ(ActiveCount(), 0);
    // 4 for the absorbed piece; the absorber vanished while growing, at the level it had reached.
    EXPECT_TRUE(Manager()->score == 4 + 4 || Manager()->score == 4 + 8) << Manager()->score;
}

// A release while the waiting piece is vanishing (the reward just cleared it) does not drop it, or it
// would come back from the pool already falling.
TEST_F(ManagerTest, ReleaseDuringTheClearDoesNotDropTheVanishingPiece) {
    Click("btn-start");
    StepSeconds(0.6);
    Circle* waiting = Manager()->lastCircle.Get();
    Manager()->ItemBoom();
    Reward();
    Manager()->TouchDown();
    Manager()->TouchUp();
    StepSeconds(0.6);
    ASSERT_EQ(Manager()->lastCircle.Get(), waiting);
    EXPECT_TRUE(waiting->gameObject().activeSelf());
    EXPECT_FALSE(waiting->rigid->simulated()) << "it waits again at the spawn point";
    EXPECT_NEAR(waiting->transform().position().y, Circle::HOVER_Y, 1e-4f);
}

// Start, look sets and the ways out: the look buttons set ModNum; restart reloads the scene after 0.1 s;
// home and the back key lead to build index 0.
TEST_F(ManagerTest, LookButtonsSetTheLookSet) {
    for (int i = 7; i >= 1; --i) {
        Click("btn-mod-" + std::to_string(i));
        EXPECT_EQ(Manager()->ModNum, i);
    }
    Click("btn-mod-5");
    Click("btn-start");
    EXPECT_FALSE(Manager()->startGroup->activeSelf());
    EXPECT_TRUE(Manager()->mainGameGroup->activeSelf());
    EXPECT_TRUE(Manager()->scoreText->gameObject().activeSelf());
    StepSeconds(0.6);
    ASSERT_TRUE(Manager()->lastCircle);
    EXPECT_EQ(Manager()->lastCircle->anim->controller()->source(), "MyAnimations/AC4");
}

TEST_F(ManagerTest, RestartReloadsTheSceneAndHomeLeadsToTheHub) {
    Click("btn-start");
    Manager()->score = 42;
    Manager()->Reset();
    Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "GameScene");
    StepSeconds(0.2);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->score, 0) << "a fresh scene";
    EXPECT_TRUE(Manager()->startGroup->activeSelf());
    engine::Input::InjectKeyDown("Escape");
    Step(2);
    engine::Input::InjectKeyUp("Escape");
    EXPECT_NE(engine::GameObject::Find("HubMarker"), nullptr);
}

TEST_F(ManagerTest, InfoButtonShowsThePanelWithItsTurningArrow) {
    Click("btn-start");
    Click("btn-info");
    ASSERT_TRUE(Manager()->circularGroup->activeSelf());
    engine::Transform* arrow = Manager()->circularGroup->transform().Find("Content/Card/Circular Arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->gameObject().GetComponent<engine::Animator>()->currentState(), "lerp");
    Click("btn-info-close");
    EXPECT_FALSE(Manager()->circularGroup->activeSelf());
}

} // namespace
} // namespace merge_test

namespace merge_test {
namespace {

// The play field takes presses anywhere under the score band: a press holds the waiting piece, the
// release drops it where the finger is; a press on a button of the bar is the button's.
TEST_F(ManagerTest, PressesOnThePlayFieldHoldAndDropButButtonsKeepTheirs) {
    Click("btn-start");
    StepSeconds(0.6);
    Circle* piece = Manager()->lastCircle.Get();
    ASSERT_NE(piece, nullptr);
    engine::Input::InjectPointerDown({900.0f, 900.0f}); // screen pixels, from the bottom left
    StepSeconds(0.3);
    EXPECT_TRUE(piece->isDrag);
    EXPECT_GT(piece->transform().position().x, 1.0f) << "it follows the finger to the right";
    engine::Input::InjectPointerUp({900.0f, 900.0f});
    Step();
    EXPECT_FALSE(Manager()->lastCircle);
    EXPECT_TRUE(piece->rigid->simulated());
    StepSeconds(1.1);
    Circle* next = Manager()->lastCircle.Get();
    ASSERT_NE(next, nullptr);
    engine::GameObject* boom = engine::GameObject::Find("btn-boom");
    ASSERT_NE(boom, nullptr);
    const glm::vec2 at = glm::vec2(static_cast<engine::RectTransform&>(boom->transform()).WorldCenter());
    engine::Input::InjectPointerDown(at);
    Step();
    engine::Input::InjectPointerUp(at);
    Step();
    EXPECT_EQ(Manager()->lastCircle.Get(), next) << "the button's press is not the field's";
    EXPECT_FALSE(next->rigid->simulated());
    EXPECT_EQ(host().CountOf("ShowVideo"), 1u) << "the clear button asked for the video";
}

} // namespace
} // namespace merge_test
