// Contact and trigger callbacks: order, counts, payload, and what happens when callbacks change the world.
#include "engine/physics2d/Physics2DFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

using engine::GameObject;
using physics2d_test::ContactNote;
using physics2d_test::Physics2DTest;
using physics2d_test::Pos;

namespace {

// Adds nothing to the shared physics fixture; its name groups the tests below.
class ContactEvents : public Physics2DTest {};

// Checks one receiver's notes about one other: enter, then a stay on every following step, then exit.
void ExpectEnterStaysExit(const std::vector<ContactNote>& notes, const char* prefix) {
    // Guards front() and back(), which must not be called on an empty list. Three is the shortest
    // valid run: an enter, one stay and an exit. A failed assert leaves this helper alone, and the
    // calling test goes on.
    ASSERT_GE(notes.size(), 3u);
    EXPECT_EQ(notes.front().kind, std::string(prefix) + "Enter");
    EXPECT_EQ(notes.back().kind, std::string(prefix) + "Exit");
    // Covers the notes between the first and the last. Note i must lie i steps after the enter, so
    // an enter at step 40 puts note 3 at step 43. The exit's own step is not checked, because a
    // pair that fell asleep reports no stays for a while before it ends.
    for (std::size_t i = 1; i + 1 < notes.size(); ++i) {
        EXPECT_EQ(notes[i].kind, std::string(prefix) + "Stay") << "note " << i;
        EXPECT_EQ(notes[i].step, notes.front().step + static_cast<long>(i))
            << "a stay on every step, note " << i;
    }
}

// The lower ball falls 0.1 to the ground, and the upper one lands on it later, slightly off
// centre. Both sides must tell the same story: as many notes, with the enter and the exit in the
// same steps.
TEST_F(ContactEvents, TwoFallingCirclesReportEnterStaysAndOneExitOnBothSides) {
    Ground();
    GameObject* lower = Ball("Lower", {0.0f, 0.6f});
    GameObject* upper = Ball("Upper", {0.05f, 3.0f});
    Log(lower);
    Log(upper);
    StepSeconds(2.0); // both come to rest, stacked
    // Moving the upper ball far away ends the contact without destroying or disabling anything;
    // the exit comes with one of the steps that follow.
    upper->transform().SetPosition({10.0f, 10.0f, 0.0f});
    Step(3);

    const auto onLower = NotesBetween("Lower", "Upper");
    const auto onUpper = NotesBetween("Upper", "Lower");
    ExpectEnterStaysExit(onLower, "Collision");
    ExpectEnterStaysExit(onUpper, "Collision");
    EXPECT_EQ(onLower.size(), onUpper.size());
    EXPECT_EQ(onLower.front().step, onUpper.front().step);
    EXPECT_EQ(onLower.back().step, onUpper.back().step);
    // The lower ball's contact with the ground began before the upper one arrived and never ended.
    EXPECT_EQ(Count("Lower", "CollisionEnter", "Ground"), 1);
    // The exit of the upper ball must not be mistaken for the end of the lower ball's contact with
    // the ground.
    EXPECT_EQ(Count("Lower", "CollisionExit", "Ground"), 0);
}

// The payload is written from the receiver's point of view, so the two sides see opposite normals
// and opposite relative velocities for the same impact.
TEST_F(ContactEvents, CollisionEnterCarriesTheOtherSideNormalAndImpactVelocity) {
    Ground();
    GameObject* lower = Ball("Lower", {0.0f, 0.5f});
    GameObject* upper = Ball("Upper", {0.0f, 3.0f});
    auto* lowerLog = Log(lower);
    auto* upperLog = Log(upper);
    StepSeconds(1.5);

    // lastEnter keeps the most recent enter. The upper ball meets the lower one alone, and the
    // lower ball met the ground first, so in both logs it describes this pair.
    const engine::Collision2D& seenByUpper = upperLog->lastEnter;
    // Stops here if the payload names another object, since the checks below would then compare
    // the wrong pair.
    ASSERT_EQ(seenByUpper.gameObject, lower);
    // Mind the naming: `gameObject` and `rigidbody` belong to the object that was hit, while
    // `otherRigidbody` and `otherCollider` are the receiver's own.
    EXPECT_EQ(seenByUpper.rigidbody, lower->GetComponent<engine::Rigidbody2D>());
    EXPECT_EQ(seenByUpper.otherRigidbody, upper->GetComponent<engine::Rigidbody2D>());
    EXPECT_EQ(seenByUpper.otherCollider, upper->GetComponent<engine::Collider2D>());
    ASSERT_GE(seenByUpper.contactCount(), 1);
    EXPECT_GT(seenByUpper.normal().y, 0.99f) << "pushes the upper ball up, away from the lower";
    // The point lies on top of the lower ball, at 0.5 + 0.5.
    EXPECT_NEAR(seenByUpper.contacts()[0].point.y, 1.0f, 0.05f);
    // Dropped from 1.5 units above the touching height: the impact speed is about sqrt(2 g h).
    EXPECT_NEAR(seenByUpper.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 1.5f), 0.3f);

    const engine::Collision2D& seenByLower = lowerLog->lastEnter;
    ASSERT_EQ(seenByLower.gameObject, upper);
    EXPECT_LT(seenByLower.normal().y, -0.99f);
    // Relative velocity is the other body's velocity minus the receiver's. The upper ball falls at
    // about 5.4 onto a resting one and sees 0 - (-5.4) = 5.4, while the lower one sees -5.4.
    EXPECT_NEAR(seenByLower.relativeVelocity.y, -seenByUpper.relativeVelocity.y, 1e-4f);
}

// The zone covers y from 1.5 to 2.5, and a ball of radius 0.25 overlaps it while its centre passes
// from 2.75 to 1.25. There is no ground, so after 1.5 s the ball must be far below zero.
TEST_F(ContactEvents, TriggersReportToBothSidesAndDoNotStopTheBody) {
    auto* zone = GameObject::Create("Zone");
    zone->SetTag("Finish");
    zone->transform().SetPosition({0.0f, 2.0f, 0.0f});
    zone->AddComponent<engine::BoxCollider2D>(glm::vec2(4.0f, 1.0f))->SetIsTrigger(true);
    GameObject* ball = Ball("Ball", {0.0f, 4.0f}, 0.25f);
    ball->SetTag("Circle");
    std::vector<std::string> tagsSeenByBall, tagsSeenByZone;
    // Each side records the tag of the object it was given, which shows that the callback hands
    // over the other collider and not the receiver's own.
    Log(ball)->onTriggerEnter = [&](engine::Collider2D& other) {
        tagsSeenByBall.push_back(other.gameObject().tag());
    };
    Log(zone)->onTriggerEnter = [&](engine::Collider2D& other) {
        tagsSeenByZone.push_back(other.gameObject().tag());
    };
    StepSeconds(1.5);

    EXPECT_THAT(tagsSeenByBall, testing::ElementsAre("Finish"));
    EXPECT_THAT(tagsSeenByZone, testing::ElementsAre("Circle"));
    ExpectEnterStaysExit(NotesBetween("Ball", "Zone"), "Trigger");
    ExpectEnterStaysExit(NotesBetween("Zone", "Ball"), "Trigger");
    EXPECT_EQ(Count("Ball", "CollisionEnter", "Zone"), 0);
    EXPECT_LT(Pos(ball).y, 0.0f) << "a trigger never pushes";
}

// One way of ending a contact. An empty `end` marks the row that disables the rigidbody, which
// needs checks of its own.
struct EndCase {
    const char* name;
    std::function<void(GameObject* ball)> end;
    bool exitBeforeNextStep; // the exit arrives at once, not after the next physics step
};

TEST_F(ContactEvents, ADisabledDeactivatedOrDestroyedColliderEndsItsContactWithOneExit) {
    const std::vector<EndCase> cases = {
        {"collider disabled", [](GameObject* b) { b->GetComponent<engine::Collider2D>()->SetEnabled(false); },
         true},
        {"object deactivated", [](GameObject* b) { b->SetActive(false); }, true},
        {"simulation switched off",
         [](GameObject* b) { b->GetComponent<engine::Rigidbody2D>()->SetSimulated(false); }, true},
        {"rigidbody disabled keeps the collider as a static one", nullptr, false},
        {"object destroyed", [](GameObject* b) { engine::Destroy(b); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GameObject* ground = Ground();
        // The log sits on the ground, which outlives the ball in every row, so the exit can be
        // heard even when the ball is destroyed.
        Log(ground);
        GameObject* ball = Ball("Ball", {0.0f, 0.52f});
        StepSeconds(0.5);
        // An exit means nothing unless the contact had begun, so a row without an enter stops the
        // test.
        ASSERT_EQ(Count("Ground", "CollisionEnter", "Ball"), 1);
        if (c.end == nullptr) {
            // Without its rigidbody the collider stays where it is as a static collider: static against
            // static never touches, so the ground hears an exit.
            ball->GetComponent<engine::Rigidbody2D>()->SetEnabled(false);
            Step();
            EXPECT_EQ(Count("Ground", "CollisionExit", "Ball"), 1);
            // The disabled rigidbody is still a component of the ball, but the collider no longer
            // counts as attached to it.
            EXPECT_EQ(ball->GetComponent<engine::Collider2D>()->attachedRigidbody(), nullptr);
            continue;
        }
        c.end(ball);
        // Checked before any step runs. Where the flag is false, the exit is left to the steps
        // below.
        if (c.exitBeforeNextStep) {
            EXPECT_EQ(Count("Ground", "CollisionExit", "Ball"), 1) << "delivered before the call returned";
        }
        // Three steps rather than one, to show that the exit is not repeated and that no new enter
        // follows it.
        Step(3);
        EXPECT_EQ(Count("Ground", "CollisionExit", "Ball"), 1);
        EXPECT_EQ(Count("Ground", "CollisionEnter", "Ball"), 1);
        EXPECT_TRUE(ErrorLines().empty());
    }
}

// Two enters against one exit: the second contact is a new one and is still open when the test
// ends.
TEST_F(ContactEvents, ACollisionStartsAgainWhenTheColliderIsEnabledAgain) {
    GameObject* ground = Ground();
    Log(ground);
    GameObject* ball = Ball("Ball", {0.0f, 0.52f});
    StepSeconds(0.5);
    ball->SetActive(false);
    Step(2);
    ball->SetActive(true);
    Step(2);
    EXPECT_EQ(Count("Ground", "CollisionEnter", "Ball"), 2);
    EXPECT_EQ(Count("Ground", "CollisionExit", "Ball"), 1);
}

// One thing a callback may do to the world. It gets the fixture as well, because the row that
// creates a body needs its Ball helper.
struct CallbackAction {
    const char* name;
    std::function<void(Physics2DTest&, GameObject* self, GameObject* other)> act;
};

// Callbacks run after the step, so they may change the world freely; several fixed steps in one frame
// (dt 0.06) also cover a body destroyed in one step of a frame and still in memory in the next.
TEST_F(ContactEvents, CallbacksMayDestroyCreateMoveAndDisableBodies) {
    const std::vector<CallbackAction> actions = {
        {"destroy the other", [](Physics2DTest&, GameObject*, GameObject* other) { engine::Destroy(other); }},
        {"destroy itself", [](Physics2DTest&, GameObject* self, GameObject*) { engine::Destroy(self); }},
        {"create a body",
         [](Physics2DTest& t, GameObject*, GameObject*) {
             t.Ball("Spawned", {3.0f, 1.0f});
         }},
        {"move the other away",
         [](Physics2DTest&, GameObject*, GameObject* other) {
             other->transform().SetPosition({-5, 5, 0});
         }},
        {"disable the other's collider",
         [](Physics2DTest&, GameObject*, GameObject* other) {
             other->GetComponent<engine::Collider2D>()->SetEnabled(false);
         }},
    };
    // At 0.02 a frame holds one fixed step, at 0.06 it holds three.
    for (float frameDt : {0.02f, 0.06f}) {
        for (const auto& action : actions) {
            SCOPED_TRACE(std::string(action.name) + " dt " + std::to_string(frameDt));
            TearDown();
            SetUp();
            dt = frameDt;
            Ground();
            GameObject* lower = Ball("Lower", {0.0f, 0.5f});
            GameObject* upper = Ball("Upper", {0.0f, 2.0f});
            Log(upper);
            bool acted = false;
            // The lower ball also enters contact with the ground, so the callback waits for the
            // upper one. The flag makes it act once, even if the pair should meet again.
            Log(lower)->onCollisionEnter = [&, lower](const engine::Collision2D& c) {
                if (!acted && c.gameObject == upper) {
                    acted = true;
                    action.act(*this, lower, upper);
                }
            };
            StepSeconds(1.5);
            // Without this the checks below would pass on a run in which the action never
            // happened.
            ASSERT_TRUE(acted);
            EXPECT_TRUE(ErrorLines().empty()) << (ErrorLines().empty() ? "" : ErrorLines().front());
            // Whatever the callback did, no side hears of the pair after its exit.
            for (const char* receiver : {"Lower", "Upper"}) {
                // The receivers are C strings, so one side is turned into a std::string to compare
                // the text and not the pointers.
                const auto notes =
                    NotesBetween(receiver, receiver == std::string("Lower") ? "Upper" : "Lower");
                int exits = 0;
                for (const auto& n : notes) {
                    // Checked before the note is counted, so the exit itself passes and whatever
                    // follows it fails, be it a stay, a new enter or a second exit.
                    EXPECT_EQ(exits, 0)
                        << receiver << " heard " << n.kind << " after the exit at step " << n.step;
                    exits += n.kind == "CollisionExit" ? 1 : 0;
                }
            }
            // The extra checks are picked by the row's name, so the text here and in the table
            // must stay the same.
            if (std::string(action.name) == "destroy the other") {
                EXPECT_EQ(Count("Lower", "CollisionExit", "Upper"), 1);
                // The point (0, 1.5) is where the upper ball's centre was at the touch; finding
                // nothing there shows that its shape has left the world.
                EXPECT_EQ(engine::Physics2D::OverlapPoint({0.0f, 1.5f}), nullptr);
            }
            if (std::string(action.name) == "create a body") {
                GameObject* spawned = GameObject::Find("Spawned");
                ASSERT_NE(spawned, nullptr);
                EXPECT_NEAR(Pos(spawned).y, 0.5f, 0.05f) << "the new body simulates and lands";
            }
        }
    }
}

// The scale grows by 0.05 a step up to 2, so the radius goes from 0.5 to 1.0 while the ball
// touches the ground. The change of shape must not show up as an exit and a new enter.
TEST_F(ContactEvents, AGrowingCircleKeepsItsContactWithoutANewEnter) {
    GameObject* ground = Ground();
    Log(ground);
    GameObject* piece = Ball("Piece", {0.0f, 0.5f});
    StepSeconds(0.5);
    for (int i = 1; i <= 20; ++i) {
        piece->transform().SetLocalScale(glm::vec3(1.0f + 0.05f * static_cast<float>(i)));
        Step();
    }
    StepSeconds(0.5);
    EXPECT_EQ(Count("Ground", "CollisionEnter", "Piece"), 1);
    EXPECT_EQ(Count("Ground", "CollisionExit", "Piece"), 0);
    EXPECT_NEAR(Pos(piece).y, 1.0f, 0.02f) << "rests at its doubled radius";
}

TEST_F(ContactEvents, SwitchingToATriggerEndsTheCollisionAndStartsAnOverlap) {
    GameObject* ground = Ground();
    Log(ground);
    GameObject* piece = Ball("Piece", {0.0f, 0.5f});
    // A trigger is not held up by the ground. Without gravity the piece stays where it is, and the
    // overlap can be seen to start.
    piece->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    StepSeconds(0.3);
    piece->GetComponent<engine::Collider2D>()->SetIsTrigger(true);
    Step(2);
    EXPECT_EQ(Count("Ground", "CollisionEnter", "Piece"), 1);
    // The kinds do not mix: the collision gets its own exit, and the overlap begins with an enter
    // of its own.
    EXPECT_EQ(Count("Ground", "CollisionExit", "Piece"), 1);
    EXPECT_EQ(Count("Ground", "TriggerEnter", "Piece"), 1);
}

// The child has a collider but no rigidbody, so it belongs to the body of its parent. The circle
// hangs 0.5 below the body with a radius of 0.25, so the body rests at 0.75. The log is put on one
// of the two objects per run, so each is shown to hear the contact on its own.
TEST_F(ContactEvents, AChildColliderReportsToItsOwnObjectAndToItsBodysObject) {
    for (const char* listener : {"Body", "Foot"}) {
        SCOPED_TRACE(listener);
        TearDown();
        SetUp();
        Ground();
        auto* body = GameObject::Create("Body");
        body->transform().SetPosition({0.0f, 2.0f, 0.0f});
        body->AddComponent<engine::Rigidbody2D>();
        auto* foot = GameObject::Create("Foot", &body->transform());
        foot->transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
        foot->AddComponent<engine::CircleCollider2D>(0.25f);
        Log(listener == std::string("Body") ? body : foot);
        StepSeconds(1.5);
        EXPECT_EQ(Count(listener, "CollisionEnter", "Ground"), 1);
        EXPECT_GT(Count(listener, "CollisionStay", "Ground"), 10);
        EXPECT_EQ(foot->GetComponent<engine::Collider2D>()->attachedRigidbody(),
                  body->GetComponent<engine::Rigidbody2D>());
        EXPECT_NEAR(Pos(body).y, 0.75f, 0.02f) << "the body rests on its child's circle";
    }
}

// Covers three states in turn: the pair of layers ignored, the ball moved to another layer, and
// the ball back on its layer with the pair restored.
TEST_F(ContactEvents, IgnoredLayersPassThroughAndCollideAgainWhenRestored) {
    GameObject* ground = Ground();
    ground->SetLayer(9);
    GameObject* ball = Ball("Ball", {0.0f, 1.0f});
    ball->SetLayer(8);
    engine::Physics2D::IgnoreLayerCollision(8, 9);
    // Asked with the layers the other way round, since the setting holds for the pair in either
    // order.
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(9, 8));
    StepSeconds(0.5);
    // In 0.5 s a free fall covers about 1.2 units, which takes the ball from 1.0 to below the
    // ground's top.
    EXPECT_LT(Pos(ball).y, 0.0f);

    ball->transform().SetPosition({0.0f, 1.0f, 0.0f});
    // Setting the position does not stop the body, so the speed gained in the fall is cleared by
    // hand.
    ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 0.0f});
    ball->SetLayer(0); // a layer change is noticed at the next step
    StepSeconds(1.0);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f);

    ball->transform().SetPosition({0.0f, 1.0f, 0.0f});
    ball->SetLayer(8);
    // The last argument switches collisions between the two layers on again. The ball is back on
    // layer 8, so this drop depends on the restored pair and not on the change of layer.
    engine::Physics2D::IgnoreLayerCollision(8, 9, false);
    StepSeconds(1.0);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f);
}

TEST_F(ContactEvents, AnObjectKeptAcrossALoadGoesOnSimulatingInThePersistentScene) {
    auto* keeper = Ball("Keeper", {0.0f, 5.0f});
    Step(5);
    // Kept and reloaded inside one frame: the old scene's world goes before any step could move the body.
    GameObject::Create("Hook")->AddComponent<physics2d_test::UpdateHook>([keeper] {
        // Has to come before the load, or the keeper would go away with the old scene.
        engine::DontDestroyOnLoad(keeper);
        engine::SceneManager::LoadScene(0);
    });
    Step();
    const float before = Pos(keeper).y;
    Step(10);
    // Even from rest, ten steps of 0.02 s fall about 0.2, so 0.1 is a low bar for a body that
    // still simulates.
    EXPECT_LT(Pos(keeper).y, before - 0.1f) << "still falling";
    // A query at the keeper's own centre must find its collider, which shows that queries reach
    // the world it was moved to.
    EXPECT_EQ(engine::Physics2D::OverlapPoint(Pos(keeper), engine::Physics2D::ALL_LAYERS),
              keeper->GetComponent<engine::Collider2D>());
}

// A script that hears enters alone, and one whose base class hears stays.
class EnterOnly : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D&) override { ++enters; }
    int enters = 0;
};
class StayCounter : public engine::Component {
public:
    void OnCollisionStay2D(const engine::Collision2D&) override { ++stays; }
    int stays = 0;
};
// Overrides nothing itself; it is there to show that an inherited override is found.
class DerivedStayCounter : public StayCounter {};

// Gathering stays costs work on each step, so a component is asked whether it overrides a stay
// callback. The balls stand at x = -3 and 3, too far apart to touch, and each meets the ground
// alone.
TEST_F(ContactEvents, StaysAreGatheredOnlyForComponentsThatOverrideAStayCallback) {
    EXPECT_FALSE(Ground()->AddComponent<EnterOnly>()->receivesContactStays2D());
    GameObject* quiet = Ball("Quiet", {-3.0f, 0.6f});
    auto* enterOnly = quiet->AddComponent<EnterOnly>();
    GameObject* heard = Ball("Heard", {3.0f, 0.6f});
    auto* derived = heard->AddComponent<DerivedStayCounter>();
    EXPECT_FALSE(enterOnly->receivesContactStays2D());
    EXPECT_TRUE(derived->receivesContactStays2D()) << "an override in a base class counts";
    StepSeconds(1.0);
    EXPECT_EQ(enterOnly->enters, 1);
    EXPECT_GT(derived->stays, 10);
    // A listener added later is heard from the next step on (the ball, at rest by now, is woken: a
    // sleeping pair reports no stays).
    auto* late = quiet->AddComponent<StayCounter>();
    quiet->GetComponent<engine::Rigidbody2D>()->WakeUp();
    Step(5);
    // Five steps, at least four stays: one step may pass before the new listener is heard.
    EXPECT_GE(late->stays, 4);
}

// A pile at rest costs no stays: once both bodies of a collision sleep its stays stop (its contact cannot
// change), and they come back on the step after one body is woken; an overlap with a trigger keeps its
// stays while the body in it sleeps (time spent in a zone still counts).
TEST_F(ContactEvents, SleepingPairsReportNoStaysUntilWokenButTriggerOverlapsGoOn) {
    Ground();
    // Low rests at 0.5 and High on top of it at 1.5. The zone covers y from 1.25 to 1.75, so it
    // overlaps High but not Low, whose top is at 1.0.
    GameObject* low = Ball("Low", {0.0f, 0.5f});
    GameObject* high = Ball("High", {0.0f, 1.5f});
    auto* zone = GameObject::Create("Zone");
    zone->transform().SetPosition({0.0f, 1.5f, 0.0f});
    zone->AddComponent<engine::BoxCollider2D>(glm::vec2(2.0f, 0.5f))->SetIsTrigger(true);
    Log(high);
    auto* lowBody = low->GetComponent<engine::Rigidbody2D>();
    auto* highBody = high->GetComponent<engine::Rigidbody2D>();
    StepSeconds(2.0);
    ASSERT_FALSE(lowBody->IsAwake() || highBody->IsAwake()) << "the stack should be at rest";
    // Both counts are taken once the stack sleeps, so the checks below measure what is added from
    // here on.
    const int collisionStays = Count("High", "CollisionStay", "Low");
    const int triggerStays = Count("High", "TriggerStay", "Zone");
    EXPECT_GT(collisionStays, 10) << "stays while the stack settled";
    Step(10);
    EXPECT_EQ(Count("High", "CollisionStay", "Low"), collisionStays) << "no stays between sleeping bodies";
    EXPECT_EQ(Count("High", "TriggerStay", "Zone"), triggerStays + 10) << "the overlap goes on";
    // Falling silent is not an end: the contact goes on without stays and without an exit.
    EXPECT_EQ(Count("High", "CollisionExit", "Low"), 0);

    lowBody->WakeUp(); // the lower body alone: the pair is awake again
    Step(3);
    // Exactly three more, one for each step, so the first step after the wake already reports a
    // stay.
    EXPECT_EQ(Count("High", "CollisionStay", "Low"), collisionStays + 3);
}

// A stay's points are read from the physics when a callback first asks for them. They must be the step's
// points whatever the callback did first, and a copy must keep them after the callback.
class StayPointReader : public engine::Component {
public:
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        // Handles the first stay and ignores the later ones, so a later step cannot overwrite the
        // result.
        if (done) {
            return;
        }
        done = true;
        // Comes before any reading or copying on purpose: once the other collider is off, the
        // points have to come from what belongs to this step.
        if (switchOffTheOther) {
            c.collider->SetEnabled(false); // destroys the contact the points come from
        }
        if (keepACopy) {
            kept = c;
        } else {
            read = c.contacts();
        }
    }
    bool switchOffTheOther = false;
    bool keepACopy = false;
    bool done = false;
    std::vector<engine::ContactPoint2D> read;
    // Outlives the callback, unlike the reference it is copied from, so it has to give its points
    // without the contact.
    engine::Collision2D kept;
};

// The four rows are the combinations of two switches: whether the contact is ended first, and
// whether the points are read at once or from a copy after the steps.
TEST_F(ContactEvents, AStaysPointsAreTheStepsWhenReadLateOrAfterTheCallbackEndedThePair) {
    struct Case {
        const char* name;
        bool switchOffTheOther;
        bool keepACopy;
    };
    for (const Case& k : {Case{"read in the callback", false, false},
                          Case{"read after switching the ground's collider off", true, false},
                          Case{"a copy read after the step", false, true},
                          Case{"a copy made after switching the ground's collider off", true, true}}) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        Ground();
        auto* reader = Ball("Ball", {0.0f, 0.6f})->AddComponent<StayPointReader>();
        reader->switchOffTheOther = k.switchOffTheOther;
        reader->keepACopy = k.keepACopy;
        // The ball falls 0.1 to the ground in about seven steps, so twenty are enough to reach a
        // first stay.
        Step(20);
        ASSERT_TRUE(reader->done);
        const std::vector<engine::ContactPoint2D> points =
            k.keepACopy ? reader->kept.contacts() : reader->read;
        // A circle touches a flat surface in a single point, and the assert also guards the index
        // below.
        ASSERT_EQ(points.size(), 1u);
        EXPECT_GT(points[0].normal.y, 0.99f) << "pushes the ball up, away from the ground";
        EXPECT_NEAR(points[0].point.y, 0.0f, 0.05f) << "on the ground's top";
        EXPECT_TRUE(ErrorLines().empty());
    }
}

} // namespace
