// The objects that steer the bottle, in a real Bullet world: the skateboard that carries it and rolls once,
// the falling chair, the toaster's toasts and the kick they give, and the desk fan's push, its loss and its
// re-catch.
#include "RoomObjectsWorld.h"

#include "bottle/DeskFanBlow.h"
#include "bottle/FaillingChair.h"
#include "bottle/RoomToaster.h"
#include "bottle/SkateboardMover.h"

#include "engine/core/Layers.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace bottle_tests {
namespace {

using engine::GameObject;

class SkateboardTest : public RoomObjectsWorld {
protected:
    void SetUp() override {
        RoomObjectsWorld::SetUp();
        LoadRoom([this] {
            floor = Block("Floor", {0, -0.85f, 0}, {40, 0.5f, 4}, GROUND);
            end = Anchor("BoardEnd", {3, 0, 0});
            GameObject* board = KinematicBox("Board", nullptr, {0, -0.05f, 0}, {1.2f, 0.1f, 0.6f});
            GameObject* zone = GameObject::Create("Zone", &board->transform());
            Trigger(*zone, {1.2f, 1.0f, 0.6f}, {0, 0.55f, 0});
            skateboard = board->AddComponent<bottle::SkateboardMover>();
            skateboard->destination = &end->transform();
            skateboard->duration = 1.0f;
            bottle = &bottle::BottleRig::Create();
            bottle->transform().SetPosition({-5, 0, 0}); // away from the board until it is placed there
        });
        Step(1);
    }
    /// Stands the bottle on the floor far from the board, then on the board's deck.
    void RideAgain() {
        bottle->SpawnAtPosition({-5, -0.6f, 0});
        StepSeconds(0.3);
        bottle->SpawnAtPosition({skateboard->transform().position().x, 0.0f, 0});
        Step(3);
    }
    float BoardX() const { return skateboard->transform().position().x; }

    GameObject* end = nullptr;
    bottle::SkateboardMover* skateboard = nullptr;
};

TEST_F(SkateboardTest, TheBottleRidesTheBoardToItsDestinationAndTheBoardRollsOnlyOnce) {
    bottle->SpawnAtPosition({0, 0.0f, 0});
    Step(3);
    EXPECT_TRUE(skateboard->moving);
    EXPECT_EQ(bottle->transform().parent(), &skateboard->transform());
    EXPECT_TRUE(Sounds().IsPlaying(bottle::SkateboardMover::SOUND));
    StepSeconds(1.2);
    EXPECT_NEAR(BoardX(), 3.0f, 1e-3f);
    EXPECT_NEAR(bottle->transform().position().x, 3.0f, 0.1f); // carried along, still on the deck
    EXPECT_GT(bottle->transform().position().y, 0.3f);
    EXPECT_FALSE(Sounds().IsPlaying(bottle::SkateboardMover::SOUND));

    // Once arrived, a new ride moves nothing, even towards a new destination, and stays quiet.
    end->transform().SetPosition({6, 0, 0});
    RideAgain();
    EXPECT_EQ(bottle->transform().parent(), &skateboard->transform());
    StepSeconds(1.2);
    EXPECT_NEAR(BoardX(), 3.0f, 1e-3f);
    EXPECT_FALSE(Sounds().IsPlaying(bottle::SkateboardMover::SOUND));

    // Leaving the trigger sets the bottle free.
    bottle->transform().SetParent(&skateboard->transform());
    bottle->body->SetVelocity({0, 6, 0});
    StepSeconds(0.4);
    EXPECT_EQ(bottle->transform().parent(), nullptr);

    // A disabled board rolls again on the next ride.
    skateboard->SetEnabled(false);
    EXPECT_FALSE(skateboard->moving);
    skateboard->SetEnabled(true);
    StepSeconds(1.0);
    RideAgain();
    StepSeconds(1.2);
    EXPECT_NEAR(BoardX(), 6.0f, 1e-3f);
}

TEST_F(SkateboardTest, DisablingARollingBoardStopsItAndItsSound) {
    bottle->SpawnAtPosition({0, 0.0f, 0});
    Step(3);
    StepSeconds(0.3);
    ASSERT_TRUE(Sounds().IsPlaying(bottle::SkateboardMover::SOUND));
    skateboard->gameObject().SetActive(false); // as its room is switched off
    const float stopped = BoardX();
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(BoardX(), stopped);
    EXPECT_FALSE(Sounds().IsPlaying(bottle::SkateboardMover::SOUND));
}

TEST_F(SkateboardTest, ABottleRidingABoardWhoseRoomIsClearedAwayStaysInTheGame) {
    GameObject* room = Anchor("Room", {0, 0, 0});
    skateboard->transform().SetParent(&room->transform());
    bottle->SpawnAtPosition({0, 0.0f, 0});
    Step(3);
    ASSERT_EQ(bottle->transform().parent(), &skateboard->transform());
    // As the world clears its rooms for a restart or the next level: off at once, then destroyed.
    room->SetActive(false);
    engine::Destroy(room);
    Step(2);
    ASSERT_NE(bottle::BottleControl::Instance(), nullptr);
    EXPECT_EQ(bottle->transform().parent(), nullptr);
    EXPECT_TRUE(bottle->gameObject().activeInHierarchy());
    bottle->SpawnAtPosition({-5, -0.6f, 0});
    StepSeconds(0.5);
    EXPECT_GT(bottle->transform().position().y, -0.6f); // on the floor, still a body in the world
}

class FallingChairTest : public RoomObjectsWorld {};

TEST_F(FallingChairTest, TheBottleTipsTheChairWhichThenFallsUnderPhysicsUntilDisabled) {
    bottle::FaillingChair* chair = nullptr;
    LoadRoom([&] {
        Block("Floor", {0, -3, 0}, {10, 0.5f, 4}, GROUND);
        chair = KinematicBox("Chair", nullptr, {0, 0, 0}, {0.8f, 0.1f, 0.8f})
                    ->AddComponent<bottle::FaillingChair>();
        chair->time = 0.5f;
        PlayerBox({0, 0.4f, 0}, true);
    });
    engine::Rigidbody* body = chair->rBody.Get();
    ASSERT_EQ(body, chair->gameObject().GetComponent<engine::Rigidbody>());
    for (int i = 0; i < 60 && !chair->inRotate; ++i) {
        Step(1);
    }
    ASSERT_TRUE(chair->inRotate);
    EXPECT_TRUE(body->isKinematic());
    float turnedTo = 0.0f;
    for (int i = 0; i < 60 && body->isKinematic(); ++i) {
        Step(1);
        turnedTo = engine::EulerFromQuat(body->rotation()).z;
    }
    EXPECT_FALSE(body->isKinematic());
    EXPECT_NEAR(turnedTo, 45.0f, 3.0f);
    StepSeconds(0.8);
    EXPECT_LT(body->position().y, -1.0f); // falling

    chair->SetEnabled(false);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(chair->inRotate);
}

class ToasterTest : public RoomObjectsWorld {
protected:
    void SetUp() override {
        RoomObjectsWorld::SetUp();
        const int waiting = engine::Layers::NameToLayer("IgnoreCollision");
        LoadRoom([this, waiting] {
            Block("Floor", {0, -0.25f, 0}, {10, 0.5f, 4}, GROUND);
            // The casing is solid on "Default"; the toasts wait inside it.
            Block("Casing", {0, 0.25f, 0}, {0.6f, 0.5f, 0.4f});
            GameObject* object = Anchor("Toaster", {0, 0, 0});
            Trigger(*object, {1, 1, 1}, {1.5f, 0.5f, 0});
            toaster = object->AddComponent<bottle::RoomToaster>();
            for (float x : {-0.12f, 0.12f}) {
                GameObject* toast =
                    KinematicBox("Toast", &object->transform(), {x, 0.6f, 0}, {0.05f, 0.3f, 0.3f});
                toast->SetTag("Toaster");
                toast->SetLayer(waiting);
                (x < 0 ? toaster->firstToast : toaster->secondToast) =
                    toast->GetComponent<engine::Rigidbody>();
            }
        });
    }
    bottle::RoomToaster* toaster = nullptr;
};

TEST_F(ToasterTest, TheBottleEnteringPopsBothToastsThroughTheCasingAndOntoDefaultAFrameLater) {
    engine::Rigidbody* first = toaster->firstToast.Get();
    engine::Rigidbody* second = toaster->secondToast.Get();
    PlayerBox({1.5f, 0.5f, 0});
    float highest = 0.0f;
    int framesOnWaitingLayer = 0;
    for (int i = 0; i < 40; ++i) {
        Step(1);
        if (!first->isKinematic() && first->gameObject().layer() != 0) {
            ++framesOnWaitingLayer;
        }
        highest = std::min(first->position().y, second->position().y) > highest
                      ? std::min(first->position().y, second->position().y)
                      : highest;
    }
    EXPECT_FALSE(first->isKinematic());
    EXPECT_FALSE(second->isKinematic());
    EXPECT_EQ(framesOnWaitingLayer, 1);
    EXPECT_EQ(first->gameObject().layer(), engine::Layers::NameToLayer("Default"));
    EXPECT_EQ(second->gameObject().layer(), engine::Layers::NameToLayer("Default"));
    // An impulse of 5 on a 1 kg toast lifts it about 1.27 m when the casing it starts in holds nothing back.
    EXPECT_GT(highest, 0.6f + 1.1f);

    toaster->SetEnabled(false);
    EXPECT_TRUE(first->isKinematic());
    EXPECT_TRUE(second->isKinematic());
    EXPECT_EQ(first->gameObject().layer(), engine::Layers::NameToLayer("IgnoreCollision"));
}

TEST_F(ToasterTest, ATimedOutKickStillLaunchesTheBottleWithItsFirstKickAndAFullSetOfKicks) {
    bottle = &bottle::BottleRig::Create();
    Step(1);
    bottle->SpawnAtPosition({-3, 0, 0});
    bottle->secondKickPower = 0.5f; // tells the first kick's velocity from the second's
    Step(3);
    bottle->Kick();
    Step(3);
    bottle->Kick();
    Step(3);
    ASSERT_EQ(bottle->jumps, bottle->flips);
    const glm::vec3 before = bottle->body->velocity();
    bottle->Kick(); // no kicks left: nothing happens
    EXPECT_EQ(bottle->jumps, bottle->flips);
    EXPECT_EQ(bottle->body->velocity(), before);

    // A launch volume tagged "Toaster" around the bottle in mid-air.
    GameObject* volume = Anchor("LaunchVolume", bottle->transform().position());
    volume->SetTag("Toaster");
    Trigger(*volume, {1.5f, 1.5f, 1.5f});
    Step(2);
    EXPECT_EQ(bottle->jumps, 1);
    EXPECT_GT(bottle->body->velocity().y, 0.8f * bottle->GetVelocity(1).y);
    EXPECT_TRUE(bottle->IsInAir());
}

class DeskFanTest : public RoomObjectsWorld {
protected:
    void SetUp() override {
        RoomObjectsWorld::SetUp();
        LoadRoom([this] {
            GameObject* object = Anchor("Fan", {1, 0, 0});
            Trigger(*object, {1, 1, 1});
            fan = object->AddComponent<bottle::DeskFanBlow>();
            player = PlayerBox({-2, 0, 0});
            player->gameObject().SetName("Bottle");
        });
    }
    /// Puts the stand-in bottle at x (a place outside the trigger first, so that an entry is fresh).
    void PlaceAt(float x, float speed = 0.0f) {
        player->transform().SetPosition({x, 0, 0});
        player->SetVelocity({speed, 0, 0});
    }
    bottle::DeskFanBlow* fan = nullptr;
    engine::Rigidbody* player = nullptr;
};

TEST_F(DeskFanTest, ThePushIsBlowPowerTimesTheShareOfMaxDistanceLeftInFront) {
    struct Case {
        float ahead; // bottle x − fan x
        float power;
    };
    const Case cases[] = {{0.0f, 1.0f}, {0.25f, 0.875f}, {-0.25f, 1.125f}, {0.45f, 0.775f}};
    EXPECT_TRUE(Sounds().IsPlaying(bottle::DeskFanBlow::SOUND));
    for (const Case& c : cases) {
        PlaceAt(-2);
        Step(3);
        PlaceAt(1 + c.ahead);
        Step(3);
        ASSERT_EQ(fan->trackingBottle.Get(), &player->transform()) << c.ahead;
        // Over each fixed step the velocity grows by blowPower × power × step.
        const float v0 = player->velocity().x;
        const float x0 = player->position().x;
        const double t0 = engine::Time::fixedTime();
        Step(3);
        const double stepped = engine::Time::fixedTime() - t0;
        ASSERT_GT(stepped, 0.0);
        EXPECT_NEAR((player->velocity().x - v0) / stepped, fan->blowPower * fan->PowerAt(x0), 0.3f)
            << c.ahead;
        EXPECT_NEAR(fan->PowerAt(1 + c.ahead), c.power, 1e-5f);
    }
    EXPECT_TRUE(HasLog("Enter tro trigger: Bottle"));
    EXPECT_TRUE(HasLog("Fan catched player bottle..."));
}

TEST_F(DeskFanTest, TheFanLosesTheBottleBeyondMaxDistanceAndCatchesItOnlyOnANewEntry) {
    PlaceAt(0.6f, 1.0f); // moving into the trigger and on past it
    Step(3);
    ASSERT_EQ(fan->trackingBottle.Get(), &player->transform());
    for (int i = 0; i < 400 && fan->trackingBottle.Get() != nullptr; ++i) {
        Step(1);
    }
    ASSERT_EQ(fan->trackingBottle.Get(), nullptr);
    EXPECT_GT(player->position().x, 1.0f + fan->maxDistance);
    EXPECT_EQ(CountLogsContaining("Lost tracking bottle for power -"), 1);

    // Back in front of the fan but outside its trigger: no push.
    PlaceAt(1.9f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(player->velocity().x, 0.0f);
    // Into the trigger again: caught and pushed.
    PlaceAt(1.2f);
    Step(4);
    EXPECT_EQ(fan->trackingBottle.Get(), &player->transform());
    EXPECT_GT(player->velocity().x, 0.1f);
}

TEST_F(DeskFanTest, ADisabledFanFallsSilent) {
    ASSERT_TRUE(Sounds().IsPlaying(bottle::DeskFanBlow::SOUND));
    fan->SetEnabled(false);
    EXPECT_FALSE(Sounds().IsPlaying(bottle::DeskFanBlow::SOUND));
}

} // namespace
} // namespace bottle_tests
