// The piece: merging by the absorb rule with its timings, the top level, the danger-zone timer and the held
// piece's wall clamp, played in the real scene with pieces from the manager's pool.
#include "MergeWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/glm.hpp>

namespace merge_test {
namespace {

class CircleTest : public MergeWorld {
protected:
    /// Two pieces of a level on the floor, touching, the left one `drop` units lower than the right one
    /// would rest (placed on top of a step of nothing: both fall and meet at once).
    std::pair<Circle*, Circle*> TouchingPair(int level) {
        const float r = Radius(level);
        Circle* low = Place(level, -r * 0.9f, FLOOR_TOP + r);
        Circle* high = Place(level, r * 0.9f, FLOOR_TOP + r + 0.5f);
        return {low, high};
    }
};

// Two level-3 pieces, one 0.5 lower: the lower shows level 4 from 0.2 s and is level 4 from 0.5 s; the other
// glides into it, vanishes after 20 frames and adds 8.
TEST_F(CircleTest, LevelThreeMergeFollowsItsTimingsAndScoresEight) {
    auto [low, high] = TouchingPair(3);
    const engine::Ref<Circle> highRef(high);
    int frames = 0;
    while (!low->isMerge && frames < 60) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(low->isMerge) << "the pair never merged";
    EXPECT_TRUE(high->isMerge);
    EXPECT_TRUE(high->IsVanishing());
    EXPECT_FALSE(low->IsVanishing()) << "the lower piece absorbs";
    // Frames from the one the merge began in, at 60 per second: the look changes at 0.2 s, the level at
    // 0.5 s; the absorbed piece glides for 20 frames, then goes back to the pool and scores.
    struct Check {
        int frame;
        int lookLevel;    // the absorber's animator "Level"
        int level;        // the absorber's level
        bool otherActive; // the absorbed piece still gliding
        int points;       // added to the score so far
    };
    const Check checks[] = {{11, 3, 3, true, 0},  {14, 4, 3, true, 0},  {19, 4, 3, true, 0},
                            {20, 4, 3, false, 8}, {28, 4, 3, false, 8}, {32, 4, 4, false, 8}};
    const int scoreBefore = Manager()->score;
    int frame = 0;
    for (const Check& c : checks) {
        Step(c.frame - frame);
        frame = c.frame;
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        EXPECT_EQ(low->anim->GetInteger("Level"), c.lookLevel);
        EXPECT_EQ(low->level, c.level);
        EXPECT_EQ(highRef->gameObject().activeSelf(), c.otherActive);
        EXPECT_EQ(Manager()->score - scoreBefore, c.points);
    }
    EXPECT_FALSE(low->isMerge);
    EXPECT_EQ(Manager()->maxLevel, 4);
}

// Two level-8 pieces: the banner shows for 1 s, the host's native advertisement once, the level-9 piece
// shrinks away and adds 512 (after the 256 of the absorbed one).
TEST_F(CircleTest, TwoLevelEightPiecesMakeTheTopLevelWithBannerAndScore) {
    const float r = Radius(8);
    Circle* left = Place(8, -0.99f * r, FLOOR_TOP + r);
    Circle* right = Place(8, 0.99f * r, FLOOR_TOP + r);
    host().ClearCalls();
    StepSeconds(0.1);
    ASSERT_TRUE(left->isMerge && right->isMerge);
    Circle* low = left->IsVanishing() ? right : left; // at equal height the right one absorbs
    const engine::Ref<Circle> survivor(low);
    StepSeconds(0.5);
    ASSERT_EQ(low->level, 9);
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::Transform* banner = canvas->transform().Find("Max");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->gameObject().activeSelf());
    auto* fanfare = banner->gameObject().GetComponent<engine::AudioSource>();
    ASSERT_NE(fanfare, nullptr);
    EXPECT_TRUE(fanfare->isPlaying()) << "the top level's fanfare";
    EXPECT_EQ(host().CountOf("ShowYS"), 1u);
    EXPECT_EQ(Manager()->score, 256);
    EXPECT_EQ(Manager()->maxLevel, 1) << "raised once the banner's second is over";
    StepSeconds(0.5);
    EXPECT_TRUE(banner->gameObject().activeSelf()) << "the banner stays for 1 s";
    StepSeconds(0.6);
    EXPECT_FALSE(banner->gameObject().activeSelf());
    EXPECT_EQ(Manager()->maxLevel, 9);
    EXPECT_TRUE(survivor->IsVanishing());
    const float before = survivor->transform().localScale().x;
    StepSeconds(0.1);
    EXPECT_LT(survivor->transform().localScale().x, before) << "it shrinks where it stands";
    StepSeconds(0.4);
    EXPECT_FALSE(survivor->gameObject().activeSelf());
    EXPECT_EQ(Manager()->score, 256 + 512);
    EXPECT_EQ(host().CountOf("ShowYS"), 1u);
}

// Which touching pairs merge: equal levels up to 8; never two level-9 pieces, never unequal ones.
struct PairCase {
    const char* name;
    int left;
    int right;
    bool merges;
};
class CirclePairs : public CircleTest, public testing::WithParamInterface<PairCase> {};

TEST_P(CirclePairs, MergeOnlyWhenEqualAndBelowTheTop) {
    const PairCase& c = GetParam();
    const float rl = Radius(c.left), rr = Radius(c.right);
    Circle* a = Place(c.left, -rl * 0.95f, FLOOR_TOP + rl);
    Circle* b = Place(c.right, rr * 0.95f, FLOOR_TOP + rr + 0.3f);
    StepSeconds(2.0);
    const bool merged = !a->gameObject().activeSelf() || !b->gameObject().activeSelf();
    EXPECT_EQ(merged, c.merges);
    EXPECT_EQ(Manager()->score, c.merges ? 1 << c.left : 0);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CirclePairs,
                         testing::Values(PairCase{"Level0", 0, 0, true}, PairCase{"Level5", 5, 5, true},
                                         PairCase{"Level9", 9, 9, false}, PairCase{"Unequal", 2, 3, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Three equal pieces at once: one pair merges; the third cannot join the growing absorber, and afterwards
// the levels differ.
TEST_F(CircleTest, ThreeEqualPiecesMakeOnlyOneMerge) {
    const float r = Radius(2);
    Circle* a = Place(2, -1.9f * r, FLOOR_TOP + r);
    Circle* b = Place(2, 0.0f, FLOOR_TOP + r);
    Circle* c = Place(2, 1.9f * r, FLOOR_TOP + r);
    StepSeconds(2.0);
    int active = 0, level3 = 0, level2 = 0;
    for (Circle* p : {a, b, c}) {
        if (p->gameObject().activeSelf()) {
            ++active;
            level3 += p->level == 3;
            level2 += p->level == 2;
        }
    }
    EXPECT_EQ(active, 2);
    EXPECT_EQ(level3, 1);
    EXPECT_EQ(level2, 1);
    EXPECT_EQ(Manager()->score, 4);
}

// Pieces already touching still merge once neither is busy, even when both fell asleep meanwhile.
TEST_F(CircleTest, TouchingPiecesMergeOnceTheGrowthEndsEvenAfterSleeping) {
    const float r = Radius(3);
    Circle* a = Place(3, -r, FLOOR_TOP + r);
    Circle* b = Place(3, r, FLOOR_TOP + r);
    a->isMerge = true; // a piece still growing next to an equal one
    StepSeconds(2.0);
    ASSERT_TRUE(a->gameObject().activeSelf() && b->gameObject().activeSelf());
    ASSERT_FALSE(a->rigid->IsAwake() || b->rigid->IsAwake()) << "the pair should be at rest by now";
    a->isMerge = false;
    StepSeconds(1.0);
    EXPECT_EQ(Manager()->score, 8);
}

// The danger-zone timer: red after more than 2 s, game over after more than 5 s; leaving resets it.
struct DangerCase {
    const char* name;
    double stay;   // seconds inside the zone
    bool leave;    // moved out of the zone afterwards
    bool red;      // tinted at the end
    bool gameOver; // the game has ended
};
class DangerZone : public CircleTest, public testing::WithParamInterface<DangerCase> {};

TEST_P(DangerZone, TimerTintsAndEndsTheGame) {
    const DangerCase& c = GetParam();
    Circle* piece = Place(0, 0.0f, 3.35f);
    piece->rigid->SetGravityScale(0.0f); // it hovers in the zone
    StepSeconds(c.stay);
    if (c.leave) {
        piece->transform().SetPosition({0.0f, 0.0f, 0.0f});
        StepSeconds(0.1);
        EXPECT_FLOAT_EQ(piece->deadTime, 0.0f);
    }
    const glm::vec4 tint = piece->spriteRenderer->tint;
    EXPECT_EQ(tint == glm::vec4(1, 0, 0, 1), c.red);
    if (!c.red) {
        EXPECT_EQ(tint, glm::vec4(1.0f));
    }
    EXPECT_EQ(Manager()->isGameOver, c.gameOver);
    EXPECT_EQ(piece->IsVanishing(), c.gameOver);
}

INSTANTIATE_TEST_SUITE_P(Timer, DangerZone,
                         testing::Values(DangerCase{"Under2s", 1.9, false, false, false},
                                         DangerCase{"Over2s", 2.2, false, true, false},
                                         DangerCase{"LeftAt4s", 4.0, true, false, false},
                                         DangerCase{"Over5s", 5.2, false, false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A held piece's centre stops at the wall less its radius, at any size, and hovers at y 4.25.
struct ClampCase {
    const char* name;
    int level;
    float pointerX; // reference-screen pixels
    int side;       // -1 left wall, +1 right wall
};
class WallClamp : public CircleTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(WallClamp, HeldPieceStopsAtTheWallLessItsRadius) {
    const ClampCase& c = GetParam();
    Click("btn-start");
    StepSeconds(0.6);
    Circle* piece = Manager()->lastCircle.Get();
    ASSERT_NE(piece, nullptr);
    piece->level = c.level;
    piece->anim->SetInteger("Level", c.level);
    Step();
    engine::Input::InjectPointerDown({c.pointerX, 900.0f});
    Step();
    Manager()->TouchDown();
    StepSeconds(0.5);
    const float r = 0.5f * piece->transform().localScale().x;
    EXPECT_NEAR(piece->transform().position().x, c.side * (WALL - r), 1e-3f);
    EXPECT_NEAR(piece->transform().position().y, Circle::HOVER_Y, 1e-3f);
    EXPECT_FALSE(piece->rigid->simulated()) << "a held piece does not fall";
    engine::Input::InjectPointerUp({c.pointerX, 900.0f});
}

INSTANTIATE_TEST_SUITE_P(Clamp, WallClamp,
                         testing::Values(ClampCase{"SmallRight", 0, 1079.0f, 1},
                                         ClampCase{"SmallLeft", 0, 1.0f, -1},
                                         ClampCase{"LargeRight", 4, 1079.0f, 1},
                                         ClampCase{"HugeLeft", 8, 1.0f, -1}),
                         [](const auto& test) { return std::string(test.param.name); });

// A piece first spawned above level 0 in another look set wears its own level's look: choosing the set's
// controller when it first starts must not reset the level.
TEST_F(CircleTest, FirstStartInAnotherLookSetKeepsTheLevelsLook) {
    Manager()->SetMod(3);
    Circle* piece = Place(4, 0.0f, 0.0f);
    Step();
    ASSERT_NE(piece->anim->controller(), nullptr);
    EXPECT_EQ(piece->anim->controller()->source(), "MyAnimations/AC2");
    EXPECT_EQ(piece->anim->GetInteger("Level"), 4);
    EXPECT_EQ(piece->anim->currentState(), "Level4");
}

// A piece that bounces up to the waiting piece neither merges with it nor moves it.
TEST_F(CircleTest, WaitingPieceIsNeitherPushedNorMerged) {
    Click("btn-start");
    StepSeconds(0.6);
    Circle* waiting = Manager()->lastCircle.Get();
    ASSERT_NE(waiting, nullptr);
    const glm::vec3 at = waiting->transform().position();
    Circle* thrown = Place(waiting->level, at.x, 1.0f);
    thrown->rigid->SetVelocity({0.0f, 12.0f});
    StepSeconds(1.0);
    EXPECT_EQ(waiting->transform().position(), at);
    EXPECT_FALSE(waiting->isMerge);
    EXPECT_TRUE(waiting->gameObject().activeSelf());
    EXPECT_EQ(Manager()->score, 0);
}

} // namespace
} // namespace merge_test
