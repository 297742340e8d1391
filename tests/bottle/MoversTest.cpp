// The platform movers in a real Bullet world: leg times drawn once per run, travel on the parent's line, a
// disable that stops and an enable that starts again; the cleaner's two legs and its hand by level; the
// breaking shelf's single tilt per enable; the shelf's choice of mover.
#include "RoomObjectsWorld.h"

#include "bottle/BreakRightMover.h"
#include "bottle/CleanerMover.h"
#include "bottle/HorizontalMover.h"
#include "bottle/ShelfObject.h"
#include "bottle/VerticalMover.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace bottle_tests {
namespace {

using engine::GameObject;

class MoversTest : public RoomObjectsWorld {
protected:
    /// Times (seconds from the first frame) at which the value turned back.
    std::vector<double> TurningTimes(const std::function<float()>& value, double seconds) {
        std::vector<double> turns;
        // The value is sampled once before stepping and once after each frame, so a callback that
        // also records extremes sees the starting position too.
        float previous = value();
        float direction = 0.0f;
        const int frames = static_cast<int>(seconds / dt);
        for (int i = 1; i <= frames; ++i) {
            Step(1);
            const float now = value();
            const float d = now - previous;
            // Changes of 1e-5 or less count as standing still and leave the direction as it was,
            // so a pause at an end is not taken for a turn.
            if (std::abs(d) > 1e-5f) {
                if (direction != 0.0f && (d > 0.0f) != (direction > 0.0f)) {
                    // A reversal shows one frame after the extreme, hence i - 1. With samples 0.4,
                    // 0.5, 0.45 the change is negative at i = 2, and the turn is recorded at 1 ×
                    // dt, when the value was 0.5.
                    turns.push_back((i - 1) * static_cast<double>(dt));
                }
                direction = d;
            }
            previous = now;
        }
        return turns;
    }
};

TEST_F(MoversTest, EachRunDrawsOneLegTimeWithinTheBiasAndTravelsOnTheParentsLine) {
    struct Case {
        bool vertical;
        std::uint32_t seed;
        float lowest, highest; // timeAnim ± timeAnimRndBias
    };
    const Case cases[] = {
        {false, 1, 2.0f, 4.0f}, {false, 2, 2.0f, 4.0f}, {false, 3, 2.0f, 4.0f},
        {false, 4, 2.0f, 4.0f}, {true, 5, 2.5f, 3.5f},  {true, 6, 2.5f, 3.5f},
    };
    const glm::vec3 anchor{1.0f, 2.0f, 0.5f};
    std::vector<double> horizontalLegs;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical" : "horizontal") << " seed " << c.seed);
        // Seeded before the room is built, because the leg time has been drawn by the time
        // LoadRoom returns; a case thus gets the same leg time on every run.
        engine::Random::InitState(c.seed);
        engine::Rigidbody* body = nullptr;
        float legTime = 0.0f;
        LoadRoom([&] {
            GameObject* parent = Anchor("Anchor", anchor);
            // The platform's own local y and z (x and z) are not used: it travels on the parent's line.
            GameObject* platform =
                KinematicBox("Platform", &parent->transform(), {0.2f, 0.3f, 0.2f}, {1, 0.1f, 1});
            body = platform->GetComponent<engine::Rigidbody>();
            if (c.vertical) {
                platform->AddComponent<bottle::VerticalMover>();
            } else {
                auto* mover = platform->AddComponent<bottle::HorizontalMover>();
                // The horizontal cases widen the bias to 1, which gives their band of 2 to 4
                // around 3. The vertical ones keep the mover's own bias and are held to 2.5 to
                // 3.5.
                mover->timeAnimRndBias = 1.0f;
            }
        });
        const int axis = c.vertical ? 1 : 0;
        GameObject* platform = &engine::GameObject::Find("Anchor/Platform")->transform().gameObject();
        legTime = c.vertical ? platform->GetComponent<bottle::VerticalMover>()->legTime()
                             : platform->GetComponent<bottle::HorizontalMover>()->legTime();
        EXPECT_GE(legTime, c.lowest);
        EXPECT_LE(legTime, c.highest);

        Step(2); // the first update and physics step take the platform from its scene place onto its line
        // The extremes start crossed, so the first sample replaces both.
        float lowest = 1e9f, highest = -1e9f;
        glm::vec3 off{0.0f};
        const auto turns = TurningTimes(
            [&] {
                const glm::vec3 p = body->position();
                lowest = std::min(lowest, p[axis]);
                highest = std::max(highest, p[axis]);
                glm::vec3 d = p - anchor;
                // Clearing the travel axis leaves the distance from the parent's line; off keeps
                // the largest value seen on each remaining axis over the whole run.
                d[axis] = 0.0f;
                off = glm::max(off, glm::abs(d));
                return p[axis];
            },
            3.0 * c.highest + 0.5);
        // The window is three of the longest possible legs plus half a second: for a highest of 4
        // that is 12.5 s against 12 s for three legs, so even the slowest draw turns three times.
        // The check is fatal because turns[0] is read below.
        ASSERT_GE(turns.size(), 3u);
        // The first turn is at the far end after one leg; every leg of the run takes the same time.
        EXPECT_NEAR(turns[0], legTime, 3 * dt);
        for (std::size_t i = 1; i < turns.size(); ++i) {
            EXPECT_NEAR(turns[i] - turns[i - 1], legTime, 3 * dt) << "leg " << i;
        }
        // The bounds are relative to the parent: with the anchor at x = 1 the platform must sweep
        // 0.5 to 1.5, and with y = 2 it must sweep 1.5 to 2.5.
        EXPECT_NEAR(lowest, anchor[axis] - 0.5f, 0.01f);
        EXPECT_NEAR(highest, anchor[axis] + 0.5f, 0.01f);
        EXPECT_LT(glm::length(off), 1e-3f);
        if (!c.vertical) {
            horizontalLegs.push_back(legTime);
        }
    }
    // The bias is drawn: different runs get different leg times.
    const auto [shortest, longest] = std::minmax_element(horizontalLegs.begin(), horizontalLegs.end());
    // Just the horizontal runs are compared. Their band is 2 s wide, while a leg time that ignored
    // the bias would give a spread of 0.
    EXPECT_GT(*longest - *shortest, 0.2);
}

TEST_F(MoversTest, ADisabledMoverStopsAndAnEnabledOneStartsAgainFromItsLowEnd) {
    bottle::HorizontalMover* mover = nullptr;
    LoadRoom([&] {
        GameObject* parent = Anchor("Anchor", {0, 1, 0});
        mover = KinematicBox("Platform", &parent->transform(), {}, {1, 0.1f, 1})
                    ->AddComponent<bottle::HorizontalMover>();
        mover->minX = -1.0f;
        mover->maxX = 1.0f;
    });
    engine::Rigidbody* body = mover->gameObject().GetComponent<engine::Rigidbody>();
    StepSeconds(1.0);
    mover->SetEnabled(false);
    // The resting place is read two frames after the disable and compared from there on, so a last
    // step still under way at the disable doesn't count as motion.
    Step(2);
    const float stopped = body->position().x;
    // The platform must have left its low end at -1, otherwise the return to -1 checked at the end
    // would prove nothing.
    EXPECT_GT(stopped, -0.9f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(body->position().x, stopped);
    EXPECT_FALSE(mover->mover.IsActive());

    mover->SetEnabled(true);
    Step(2);
    EXPECT_TRUE(mover->mover.IsActive());
    // Two frames are far too few to travel back, so being at -1 here means that the run began
    // afresh instead of resuming where it stopped.
    EXPECT_NEAR(body->position().x, -1.0f, 0.02f);
}

TEST_F(MoversTest, TheCleanersHandKeepsItsSceneScaleBelowLevel40ThenGrowsThenShrinks) {
    struct Case {
        int level;
        float handX;
    };
    // The levels sit on both sides of each threshold: 39 keeps the scene's 0.7 and 40 gives 1.5,
    // then 59 still gives 1.5 and 60 gives 1.0.
    const Case cases[] = {{0, 0.7f}, {39, 0.7f}, {40, 1.5f}, {59, 1.5f}, {60, 1.0f}, {200, 1.0f}};
    for (const Case& c : cases) {
        // The level lives in a shared instance and must be set before the room is loaded, since
        // the hand's scale is checked right after loading, without a single frame.
        bottle::GameData::Instance().CurrentLevel = c.level;
        engine::Transform* hand = nullptr;
        LoadRoom([&] {
            GameObject* parent = Anchor("Anchor", {0, 1, 0});
            GameObject* cleaner = KinematicBox("Cleaner", &parent->transform(), {}, {0.6f, 0.3f, 0.6f});
            hand = &GameObject::Create("Hand", &cleaner->transform())->transform();
            hand->SetLocalScale({0.7f, 0.8f, 0.9f});
            cleaner->AddComponent<bottle::CleanerMover>()->cleanerHand = hand;
        });
        EXPECT_FLOAT_EQ(hand->localScale().x, c.handX) << "level " << c.level;
        // The level touches the width alone; the height stays at the scene's 0.8.
        EXPECT_FLOAT_EQ(hand->localScale().y, 0.8f) << "level " << c.level;
    }
}

TEST_F(MoversTest, TheCleanerRunsToMaxXWithItsSoundThenSweepsBetweenMinXAndThereForEver) {
    bottle::CleanerMover* cleaner = nullptr;
    LoadRoom([&] {
        GameObject* parent = Anchor("Anchor", {2, 1, 0});
        cleaner = KinematicBox("Cleaner", &parent->transform(), {0.25f, 0, 0}, {0.6f, 0.3f, 0.6f})
                      ->AddComponent<bottle::CleanerMover>();
        // The bounds are offsets from the parent at x = 2, so the cleaner sweeps between world x =
        // 1 and x = 3, while its own offset of 0.25 makes it start at 2.25.
        cleaner->minX = -1.0f;
        cleaner->maxX = 1.0f;
        cleaner->firstPathTime = 1.0f;
        cleaner->secondPathTime = 2.0f;
    });
    engine::Rigidbody* body = cleaner->gameObject().GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(Sounds().IsPlaying(bottle::CleanerMover::SOUND));
    Step(1);
    EXPECT_NEAR(body->position().x, 2.25f, 0.02f); // the first leg starts where it stands
    // The waits follow the leg times: 1 s for the first leg from 2.25 to 3, then 2 s down to 1 and
    // 2 s back up to 3. The return to 3 shows that later sweeps use the full range and not the
    // starting place.
    StepSeconds(1.0);
    EXPECT_NEAR(body->position().x, 3.0f, 0.02f);
    StepSeconds(2.0);
    EXPECT_NEAR(body->position().x, 1.0f, 0.02f);
    StepSeconds(2.0);
    EXPECT_NEAR(body->position().x, 3.0f, 0.02f);
    EXPECT_NEAR(body->position().y, 1.0f, 1e-4f);
}

class BreakingShelfTest : public RoomObjectsWorld {
protected:
    void SetUp() override {
        RoomObjectsWorld::SetUp();
        LoadRoom([this] {
            Block("Floor", {0, -2, 0}, {10, 0.5f, 4}, GROUND);
            GameObject* shelf = KinematicBox("Shelf", nullptr, {0, 0, 0}, {2, 0.2f, 1});
            breaker = shelf->AddComponent<bottle::BreakRightMover>();
            breaker->timeAnim = 1.0f;
            player = PlayerBox({0, 0.5f, 0}, true);
        });
    }
    /// Lifts the stand-in bottle over the shelf and lets it fall onto it again.
    void DropAgain() {
        player->transform().SetPosition({0, 0.5f, 0});
        player->transform().SetRotation(glm::quat(1, 0, 0, 0));
        // Both velocities are cleared along with the pose; otherwise the slide and spin from the
        // tilted shelf would carry over and the bottle could miss it.
        player->SetVelocity(glm::vec3(0.0f));
        player->SetAngularVelocity(glm::vec3(0.0f));
    }
    /// Steps until the tilt has started (at most a second).
    void StepUntilTilting() {
        for (int i = 0; i < 60 && !breaker->tweenRot.IsActive(); ++i) {
            Step(1);
        }
        // A fatal failure in a helper leaves just the helper, so the calling test goes on after
        // it.
        ASSERT_TRUE(breaker->tweenRot.IsActive());
    }
    float ShelfAngle() const {
        const float z =
            engine::EulerFromQuat(breaker->gameObject().GetComponent<engine::Rigidbody>()->rotation()).z;
        // The angle is brought into the range from -180 to 180, so a tilt read as 330 becomes 330
        // - 360 = -30 and can be compared with the expected value directly.
        return z > 180.0f ? z - 360.0f : z;
    }

    bottle::BreakRightMover* breaker = nullptr;
    engine::Rigidbody* player = nullptr;
};

TEST_F(BreakingShelfTest, AHitWhileTiltingStartsNoSecondTiltAndHitsAfterItDoNothing) {
    StepUntilTilting();
    EXPECT_TRUE(Sounds().IsPlaying(bottle::BreakRightMover::SOUND));
    StepSeconds(0.4);
    DropAgain(); // lands again while the shelf tilts
    float previous = breaker->angle;
    for (int i = 0; i < 60 && breaker->tweenRot.IsActive(); ++i) {
        Step(1);
        // The tilt runs downwards from 0 to -30, so a restart would show as a jump up. The small
        // slack allows for rounding and for frames in which the angle stands still.
        EXPECT_LE(breaker->angle, previous + 1e-4f) << "the tilt started over at frame " << i;
        previous = breaker->angle;
    }
    EXPECT_FALSE(breaker->tweenRot.IsActive());
    EXPECT_TRUE(breaker->triggered);
    // The tween's own angle is already final here, but ShelfAngle reads the physics body, which is
    // given two frames to take it over.
    Step(2);
    EXPECT_NEAR(ShelfAngle(), -30.0f, 0.1f);

    DropAgain();
    StepSeconds(0.6);
    EXPECT_FALSE(breaker->tweenRot.IsActive());
    EXPECT_NEAR(ShelfAngle(), -30.0f, 0.1f); // it stays tilted
}

TEST_F(BreakingShelfTest, ADisabledShelfIsStraightAgainAndTiltsOnceMore) {
    StepUntilTilting();
    // Longer than the one-second tilt, so it is finished and not merely under way.
    StepSeconds(1.2);
    ASSERT_TRUE(breaker->triggered);
    breaker->SetEnabled(false);
    // The flag clears within the disable itself, before any frame; the straight pose is checked
    // only after the enable and two frames.
    EXPECT_FALSE(breaker->triggered);
    breaker->SetEnabled(true);
    Step(2);
    EXPECT_NEAR(ShelfAngle(), 0.0f, 0.1f);
    DropAgain();
    StepUntilTilting();
    StepSeconds(1.2);
    EXPECT_TRUE(breaker->triggered);
    EXPECT_NEAR(ShelfAngle(), -30.0f, 0.1f);
}

TEST_F(MoversTest, AShelfStartsItsOnlyMoverAlwaysAndOneOfThreeEquallyOften) {
    constexpr int THREE_WAY = 300;
    constexpr int ONE_WAY = 20;
    // Both vectors get their full size before the room is built, because makeShelf writes through
    // pointers to their slots and a later growth would move them.
    std::vector<std::array<bottle::HorizontalMover*, 3>> threeWay(THREE_WAY);
    std::vector<bottle::HorizontalMover*> oneWay(ONE_WAY);
    // The fixed seed makes the draws, and with them the counts below, repeatable.
    engine::Random::InitState(11);
    LoadRoom([&] {
        // Builds one shelf with count boards, each with its own body and mover, registers the
        // movers as the shelf's choices and stores them in out, which must have room for count
        // pointers.
        auto makeShelf = [](int index, int count, bottle::HorizontalMover** out) {
            GameObject* shelf =
                Anchor("Shelf" + std::to_string(index), {0.0f, static_cast<float>(index), 0.0f});
            auto* choice = shelf->AddComponent<bottle::ShelfObject>();
            for (int m = 0; m < count; ++m) {
                GameObject* board = GameObject::Create("Board", &shelf->transform());
                board->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
                out[m] = board->AddComponent<bottle::HorizontalMover>();
                out[m]->SetEnabled(false); // alternatives wait to be chosen
                choice->movers.emplace_back(out[m]);
            }
        };
        for (int i = 0; i < THREE_WAY; ++i) {
            makeShelf(i, 3, threeWay[static_cast<std::size_t>(i)].data());
        }
        for (int i = 0; i < ONE_WAY; ++i) {
            // Numbering goes on from 300, so these shelves share neither a name nor a height with
            // the three-way ones.
            makeShelf(THREE_WAY + i, 1, &oneWay[static_cast<std::size_t>(i)]);
        }
    });
    std::array<int, 3> chosen{};
    for (const auto& movers : threeWay) {
        int running = 0;
        for (int m = 0; m < 3; ++m) {
            // The movers were disabled while the room was built, so an active tween here means
            // that the shelf chose this one. The sum over the three must be exactly 1, which rules
            // out both no choice and a double one.
            if (movers[static_cast<std::size_t>(m)]->mover.IsActive()) {
                ++running;
                ++chosen[static_cast<std::size_t>(m)];
            }
        }
        EXPECT_EQ(running, 1);
    }
    for (int count : chosen) {
        EXPECT_GT(count, 70); // 100 expected for each; this band fails by chance far below once in 10^4
        EXPECT_LT(count, 130);
    }
    for (auto* mover : oneWay) {
        EXPECT_TRUE(mover->mover.IsActive());
    }
}

} // namespace
} // namespace bottle_tests
