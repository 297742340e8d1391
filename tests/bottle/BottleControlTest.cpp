// BottleControl: kicks, the flip's angles, the landing rules on a contact, death, the capped rise and the
// placement, on a bottle standing on a table (BottleWorld).
#include "BottleWorld.h"

#include "engine/core/Time.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bottle_tests {
namespace {

using bottle::BottleControl;

// Puts the bottle on loaded tables and lets a test hand it made-up contacts through ContactFrom,
// so the landing rules can be tried at exact angles and frames without waiting for the physics to
// produce them.
class BottleControlTest : public BottleWorld {
protected:
    void SetUp() override {
        BottleWorld::SetUp();
        LoadTables();
    }

    /// A contact as the physics layer reports it: other object, normal towards the bottle.
    engine::Collision ContactFrom(engine::GameObject& other, float normalDegrees) {
        // The angle is measured in the x-y plane from the +x axis: 90 gives the normal (0, 1, 0),
        // straight up, while 0 and 180 give the sides of an obstacle and -90 its underside.
        engine::Collision collision;
        collision.gameObject = &other;
        collision.transform = &other.transform();
        const float r = normalDegrees * 3.14159265f / 180.0f;
        collision.contacts.push_back({.point = {0, 0, 0}, .normal = {std::cos(r), std::sin(r), 0.0f}});
        return collision;
    }

    engine::GameObject& Table() { return *engine::GameObject::Find("TableB"); }
};

TEST_F(BottleControlTest, KicksUpToFlipsBetweenLandings) {
    struct Case {
        int flips;
        int taps;
        int kicks;
    };
    // The count of kicks is the smaller of flips and taps: with 2 flips, a third tap is ignored,
    // and with 1 flip, 3 taps still make one kick.
    for (const Case c : {Case{2, 1, 1}, Case{2, 2, 2}, Case{2, 3, 2}, Case{1, 3, 1}, Case{3, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << "flips " << c.flips << " taps " << c.taps);
        // Clears the jumps of the previous case, so each case counts from zero.
        bottle->ReviveAtPosition({0.0f, 0.0f, 0.0f});
        bottle->flips = c.flips;
        for (int i = 0; i < c.taps; ++i) {
            bottle->Kick();
        }
        EXPECT_EQ(bottle->jumps, c.kicks);
        EXPECT_TRUE(bottle->IsInAir());
    }
}

TEST_F(BottleControlTest, DefaultKickSetsTheLaunchVelocityAndTheFlipTime) {
    bottle->Kick();
    const glm::vec3 v = bottle->body->velocity();
    EXPECT_FLOAT_EQ(v.x, 2.615f);
    EXPECT_FLOAT_EQ(v.y, 11.138f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
    // Worked out: 1.6 × 11.138 = 17.8208, and divided by 25.082 that is about 0.7105, the figure
    // the next check pins down.
    EXPECT_NEAR(bottle->jumpHalfTime, 1.6f * 11.138f / 25.082f, 1e-5f);
    EXPECT_NEAR(bottle->jumpHalfTime, 0.7105f, 1e-4f);
    // Standing on the table, upright to within a hair.
    EXPECT_NEAR(bottle->startAngle, 0.0f, 0.01f);
    // finishAngle is the turn still to make, not the angle to end at, so start and finish together
    // make one full circle.
    EXPECT_NEAR(bottle->startAngle + bottle->finishAngle, 360.0f, 1e-3f);
    // The limit is −720°/s in radians; the physics layer holds the spin to its magnitude.
    EXPECT_NEAR(bottle->body->maxAngularVelocity(), -720.0f * 3.14159265f / 180.0f, 1e-4f);
}

TEST_F(BottleControlTest, EveryFlipEndsUpright) {
    struct Case {
        float angle;
        bool inAir;
        float finish;
    };
    // The turn is 360 minus the start angle, plus a whole extra turn in the air or when the bottle
    // leans far round: 200 gives 160, while 271 gives 89 + 360 = 449 and 180 in the air gives 180
    // + 360 = 540. The extra turn keeps a kick from ending in a short twitch.
    for (const Case c : {Case{0, false, 360}, Case{300, false, 420}, Case{180, true, 540},
                         Case{200, false, 160}, Case{271, false, 449}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.angle << (c.inAir ? " in the air" : ""));
        const float finish = BottleControl::FinishAngleFor(c.angle, c.inAir);
        EXPECT_FLOAT_EQ(finish, c.finish);
        EXPECT_FLOAT_EQ(std::fmod(c.angle + finish, 360.0f), 0.0f);
    }
}

TEST_F(BottleControlTest, ContactsInTheThreeFramesOfAKickNeverLand) {
    // Both sides of the limit: contacts 0, 1 and 2 frames after the kick are ignored, and the one
    // at 3 frames lands. Otherwise touching the table it is just leaving could count as a landing.
    for (const int after : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << after << " frames after the kick");
        bottle->ReviveAtPosition({0.0f, 0.0f, 0.0f});
        bottle->Kick();
        Step(after);
        bottle->OnCollisionEnter(ContactFrom(Table(), 90.0f));
        EXPECT_EQ(bottle->TotalLanded(), after >= 3 ? 1 : 0);
        EXPECT_EQ(bottle->IsInAir(), after < 3);
    }
}

TEST_F(BottleControlTest, OnlyAContactFacingUpwardLands) {
    struct Case {
        float degrees;
        bool lands;
    };
    // The limits lie between the pairs: 15 is refused and 16 lands, 164 lands and 165 is refused.
    // A normal at -90 is the underside of something above the bottle.
    for (const Case c : {Case{90, true}, Case{15, false}, Case{165, false}, Case{0, false}, Case{180, false},
                         Case{16, true}, Case{164, true}, Case{-90, false}}) {
        SCOPED_TRACE(testing::Message() << "normal at " << c.degrees << "°");
        bottle->ReviveAtPosition({0.0f, 0.0f, 0.0f});
        bottle->Kick();
        // Goes past the frames in which a kick ignores contacts, so only the angle decides the
        // result.
        Step(4);
        bottle->OnCollisionEnter(ContactFrom(Table(), c.degrees));
        EXPECT_EQ(bottle->TotalLanded(), c.lands ? 1 : 0);
        // A landing gives the kicks back by setting jumps to 0; a refused contact leaves the one
        // kick used.
        EXPECT_EQ(bottle->jumps, c.lands ? 0 : 1);
    }
}

TEST_F(BottleControlTest, OneLandingPerFrame) {
    bottle->Kick();
    Step(4);
    bottle->OnCollisionEnter(ContactFrom(Table(), 90.0f));
    // No frame passes between the two contacts, as when the bottle touches two things at once.
    bottle->OnCollisionEnter(ContactFrom(Table(), 90.0f));
    EXPECT_EQ(bottle->TotalLanded(), 1);
}

TEST_F(BottleControlTest, GroundKillsEvenWhenTheContactAlsoLands) {
    int crashes = 0;
    bottle->OnBottleCrashed.Subscribe([&] { ++crashes; });
    bottle->Kick();
    Step(4);
    bottle->OnCollisionEnter(ContactFrom(*floor, 90.0f));
    EXPECT_EQ(bottle->CurrentState(), BottleControl::State::Died);
    EXPECT_EQ(crashes, 1);
    // The same contact is counted as a landing too, since its normal points up; death does not
    // cancel that.
    EXPECT_EQ(bottle->TotalLanded(), 1);
    EXPECT_TRUE(HasLog("Bottle died"));
    // The landing replaced the death spin (up to 150 rad/s) by the small one; the body turns about z only,
    // so only that component is kept.
    const glm::vec3 w = bottle->body->angularVelocity();
    EXPECT_TRUE(w.z >= -9.0f && w.z <= -4.0f) << w.z;
    // Dead: a second death raises nothing, kicks and the space key are ignored.
    bottle->OnCollisionEnter(ContactFrom(*floor, 0.0f));
    bottle->Kick();
    EXPECT_EQ(crashes, 1);
    // The landing had set jumps to 0, so a kick accepted after death would show here as 1.
    EXPECT_EQ(bottle->jumps, 0);
}

TEST_F(BottleControlTest, ARiseFasterThanTheKickIsCappedWithAWarning) {
    bottle->Kick();
    // Well above the kick's own 11.138, as if a collision had flung the bottle upwards.
    bottle->body->SetVelocity({2.615f, 30.0f, 0.0f});
    Step(2);
    EXPECT_LE(bottle->body->velocity().y, 11.138f);
    EXPECT_GE(CountLogsContaining("Catched vy as 30"), 1);
}

TEST_F(BottleControlTest, AKickFromTheTableLandsUprightOnTheNextOne) {
    std::vector<BottleControl::BottleStatus> statuses;
    bottle->BottleStatusAsObservable().Subscribe([&](const auto& s) { statuses.push_back(s); }).AddTo(bottle);
    bottle->Kick();
    StepSeconds(1.6);
    EXPECT_EQ(bottle->CurrentState(), BottleControl::State::Grounded);
    EXPECT_EQ(bottle->TotalLanded(), 1);
    EXPECT_FALSE(bottle->IsInAir());
    const glm::vec3 p = bottle->transform().position();
    EXPECT_GT(p.x, 1.6f);
    // The position is the middle of the bottle, so standing on a top at height 0 puts it at half
    // of HEIGHT.
    EXPECT_NEAR(p.y, bottle::BottleRig::HEIGHT * 0.5f, 0.05f);
    const float angle = bottle->NormBodyAngle();
    // The angle wraps at 360, so a bottle leaning 2 degrees the other way reads 358; upright
    // therefore means close to either end of the range.
    EXPECT_TRUE(angle < 5.0f || angle > 355.0f) << angle;
    ASSERT_FALSE(statuses.empty());
    EXPECT_TRUE(statuses.back().isLanded);
    // The largest x reached: the landing may settle the bottle back a little.
    EXPECT_GE(statuses.back().travelledDistance, p.x - 1e-4f);
    EXPECT_NEAR(statuses.back().travelledDistance, p.x, 0.05f);
    // The status is published every frame.
    const std::size_t before = statuses.size();
    Step(3);
    EXPECT_EQ(statuses.size(), before + 3);
}

TEST_F(BottleControlTest, FallingToTheFloorDiesOnceAndReviveStandsItUp) {
    int crashes = 0;
    bottle->OnBottleCrashed.Subscribe([&] { ++crashes; });
    bottle->firstKickVector = {-4.0f, 6.0f, 0.0f}; // off the back edge of the table, onto the floor
    bottle->Kick();
    StepSeconds(2.0);
    EXPECT_EQ(bottle->CurrentState(), BottleControl::State::Died);
    EXPECT_EQ(crashes, 1);

    // The point given is where the base stands, not the middle: a revive at y 0 is expected to
    // leave the position at half of HEIGHT.
    bottle->ReviveAtPosition({0.5f, 0.0f, 0.0f});
    EXPECT_EQ(bottle->CurrentState(), BottleControl::State::Grounded);
    EXPECT_EQ(bottle->TotalLanded(), 0);
    EXPECT_EQ(bottle->jumps, 0);
    // The distance restarts from the revive point rather than keeping what was reached before the
    // death.
    EXPECT_NEAR(bottle->currentStatus.travelledDistance, 0.5f, 1e-4f);
    // Lets the physics run on, so a revive that left the bottle falling or still dying would show.
    StepSeconds(0.5);
    EXPECT_EQ(bottle->CurrentState(), BottleControl::State::Grounded);
    EXPECT_NEAR(bottle->transform().position().y, bottle::BottleRig::HEIGHT * 0.5f, 0.05f);
}

TEST_F(BottleControlTest, BelowTheLevelIsDeath) {
    bottle->ReviveAtPosition({10.0f, -3.0f, 0.0f}); // nothing under it
    Step(1);
    EXPECT_EQ(bottle->CurrentState(), BottleControl::State::Died);
}

} // namespace
} // namespace bottle_tests
