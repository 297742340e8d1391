// Rigidbody2D: body types, simulation switch, forces, mass, moves, and the transform link both ways.
#include "engine/physics2d/Physics2DFixture.h"

#include <gmock/gmock.h>

using engine::ERigidbodyType2D;
using engine::GameObject;
using engine::Rigidbody2D;
using physics2d_test::Physics2DTest;
using physics2d_test::Pos;

namespace {

class Rigidbody2DBehaviour : public Physics2DTest {};

// Box2D integrates velocity first, then position: after n steps a body dropped from rest has fallen
// g·dt²·n(n+1)/2.
float FallAfter(int steps, float gravityScale = 1.0f) {
    // Has to equal the frame time the fixture sets, or the expected heights no longer match the
    // steps taken.
    const float dt = 0.02f;
    // For 50 steps this gives 9.81 · 0.0004 · 1275 = 5.003, not the 4.905 of ½gt²; the tests'
    // tolerance of 0.001 tells the two apart.
    return 9.81f * gravityScale * dt * dt * static_cast<float>(steps * (steps + 1)) / 2.0f;
}

// One row of the table: setup runs on a ball at (0, 10) before its first step, and the position is
// read after 50 steps, which is one second.
struct MotionCase {
    const char* name;
    std::function<void(Rigidbody2D&)> setup;
    glm::vec2 expectedAfter50Steps;
};

TEST_F(Rigidbody2DBehaviour, MovesByTypeGravityScaleAndSimulationSwitch) {
    const std::vector<MotionCase> cases = {
        {"dynamic falls under gravity", [](Rigidbody2D&) {}, {0.0f, 10.0f - FallAfter(50)}},
        {"gravity scale halves the fall",
         [](Rigidbody2D& rb) { rb.SetGravityScale(0.5f); },
         {0.0f, 10.0f - FallAfter(50, 0.5f)}},
        {"kinematic keeps its velocity and ignores gravity",
         [](Rigidbody2D& rb) {
             rb.SetBodyType(ERigidbodyType2D::Kinematic);
             // One unit per second for one second gives x 1, and y stays at 10 as gravity is
             // ignored.
             rb.SetVelocity({1.0f, 0.0f});
         },
         {1.0f, 10.0f}},
        {"static never moves",
         [](Rigidbody2D& rb) {
             rb.SetBodyType(ERigidbodyType2D::Static);
             // The velocity is set on purpose: a static body has to stay put even when given one.
             rb.SetVelocity({1.0f, 0.0f});
         },
         {0.0f, 10.0f}},
        {"not simulated stays put", [](Rigidbody2D& rb) { rb.SetSimulated(false); }, {0.0f, 10.0f}},
        {"impulse sets the velocity of the unit mass at once",
         [](Rigidbody2D& rb) {
             // Without gravity the height stays at 10, and the impulse alone decides the result: 2
             // / mass 1 is a velocity of 2, so x is 2 after a second.
             rb.SetGravityScale(0.0f);
             rb.AddForce({2.0f, 0.0f}, engine::EForceMode2D::Impulse);
         },
         {2.0f, 10.0f}},
        {"the same impulse moves twice the mass half as far",
         [](Rigidbody2D& rb) {
             rb.SetGravityScale(0.0f);
             // Set before the impulse, which is divided by the mass at that moment: 2 / 2 gives a
             // velocity of 1.
             rb.SetMass(2.0f);
             rb.AddForce({2.0f, 0.0f}, engine::EForceMode2D::Impulse);
         },
         {1.0f, 10.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already set the fixture up and will tear it down after the test, so
        // closing first and then opening keeps the calls paired and gives each case an empty
        // world.
        TearDown();
        SetUp();
        GameObject* ball = Ball("Ball", {0.0f, 10.0f});
        c.setup(*ball->GetComponent<Rigidbody2D>());
        Step(50);
        EXPECT_NEAR(Pos(ball).x, c.expectedAfter50Steps.x, 1e-3f);
        EXPECT_NEAR(Pos(ball).y, c.expectedAfter50Steps.y, 1e-3f);
    }
}

TEST_F(Rigidbody2DBehaviour, AContinuousForceActsForOneStepOnly) {
    GameObject* ball = Ball("Ball", {0.0f, 0.0f});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->AddForce({10.0f, 0.0f});
    Step(3);
    // One step gives 10 / 1 · 0.02 = 0.2. A force that went on acting would have reached 0.6 after
    // the three steps.
    EXPECT_NEAR(rb->velocity().x, 10.0f * 0.02f, 1e-5f) << "F/m·dt from one step";
}

TEST_F(Rigidbody2DBehaviour, MassIsFixedUnlessDerivedFromTheColliders) {
    GameObject* ball = Ball("Ball", {0.0f, 0.0f}, 1.0f);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    Step();
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f) << "the default mass whatever the size";
    rb->SetUseAutoMass(true);
    // Read without a step in between, so switching to auto mass has to take effect at once.
    EXPECT_NEAR(rb->mass(), glm::pi<float>(), 1e-4f) << "density 1 times the unit circle's area";
    // Doubling the scale doubles the radius, so the area and with it the mass grow fourfold, from
    // 3.14 to 12.57.
    ball->transform().SetLocalScale(glm::vec3(2.0f));
    Step();
    EXPECT_NEAR(rb->mass(), 4.0f * glm::pi<float>(), 1e-3f);
    // Auto mass was switched on above and is not switched off here, yet the value set by hand has
    // to hold through the next step.
    rb->SetMass(3.0f);
    Step();
    EXPECT_FLOAT_EQ(rb->mass(), 3.0f) << "a set mass survives a rebuild of the shape";
}

TEST_F(Rigidbody2DBehaviour, FollowsItsTransformWhenCodeMovesIt) {
    Ground();
    GameObject* ball = Ball("Ball", {0.0f, 0.5f});
    StepSeconds(0.5);
    // Position and angle change together after the ball has rested for a while, and z gets a value
    // of its own that the 2D simulation knows nothing about.
    ball->transform().SetPosition({5.0f, 3.0f, 2.0f});
    ball->transform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    Step();
    EXPECT_NEAR(rb->position().x, 5.0f, 1e-4f);
    // The one step since the move lowers it by just 0.004, so the check asks only for less than 3.
    EXPECT_LT(rb->position().y, 3.0f) << "and falls on from there";
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ball->transform().position().z, 2.0f) << "write-back keeps the transform's z";
    StepSeconds(1.0);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f) << "landed again at its new x";
}

TEST_F(Rigidbody2DBehaviour, WritesItsRotationAboutZBackToTheTransform) {
    GameObject* box = GameObject::Create("Box");
    auto* rb = box->AddComponent<Rigidbody2D>();
    box->AddComponent<engine::BoxCollider2D>();
    rb->SetGravityScale(0.0f);
    // Without drag the spin stays at 90 degrees per second, and the 50 steps, one second, turn the
    // box by exactly that angle.
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity(90.0f);
    Step(50);
    EXPECT_NEAR(box->transform().eulerAngles().z, 90.0f, 0.1f);
    EXPECT_NEAR(rb->angularVelocity(), 90.0f, 1e-3f);
}

TEST_F(Rigidbody2DBehaviour, MovePositionReachesItsTargetAndPushesWhatItMeets) {
    Ground();
    GameObject* ball = Ball("Ball", {2.0f, 0.5f});
    auto* pusher = GameObject::Create("Pusher");
    pusher->transform().SetPosition({0.0f, 0.5f, 0.0f});
    engine::Rigidbody2DDef def;
    def.bodyType = ERigidbodyType2D::Kinematic;
    auto* rb = pusher->AddComponent<Rigidbody2D>(def);
    pusher->AddComponent<engine::BoxCollider2D>();
    // Gives the ball time to settle on the ground before the pusher starts.
    StepSeconds(0.2);
    for (int i = 1; i <= 50; ++i) {
        // Each target lies 0.06 ahead, which means 3 units per second while the step lasts, and
        // the body must arrive within that same step. The last target is x 3.
        rb->MovePosition({0.06f * static_cast<float>(i), 0.5f});
        Step();
        ASSERT_NEAR(rb->position().x, 0.06f * static_cast<float>(i), 1e-4f) << "step " << i;
    }
    // No move is pending after the loop, so a velocity left over here would carry the kinematic
    // body past its target.
    EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 1e-6f) << "the move's velocity does not stay";
    // The box ends with its front face at 3 + 0.5 = 3.5. The ball began at 2, so it can only be
    // here if it was pushed along.
    EXPECT_GT(Pos(ball).x, 3.0f + 0.5f - 0.05f) << "pushed ahead of the box's front face";
}

TEST_F(Rigidbody2DBehaviour, MoveRotationTurnsAKinematicBodyInOneStep) {
    auto* arm = GameObject::Create("Arm");
    engine::Rigidbody2DDef def;
    def.bodyType = ERigidbodyType2D::Kinematic;
    auto* rb = arm->AddComponent<Rigidbody2D>(def);
    arm->AddComponent<engine::BoxCollider2D>(glm::vec2(2.0f, 0.2f));
    rb->MoveRotation(45.0f);
    Step();
    EXPECT_NEAR(rb->rotation(), 45.0f, 1e-3f);
    EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-4f);
    // A second step without a new request shows that the arm stays at 45 degrees instead of
    // turning on.
    Step();
    EXPECT_NEAR(arm->transform().eulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(Rigidbody2DBehaviour, ChangingTheBodyTypeLetsAHeldPieceFall) {
    Ground();
    GameObject* ball = Ball("Ball", {0.0f, 3.0f}, 0.5f, ERigidbodyType2D::Kinematic);
    StepSeconds(0.5);
    // Half a second without any fall shows that the kinematic ball is held.
    EXPECT_FLOAT_EQ(Pos(ball).y, 3.0f);
    ball->GetComponent<Rigidbody2D>()->SetBodyType(ERigidbodyType2D::Dynamic);
    // The drop from 3 to the resting height of 0.5 takes about 0.71 s, which leaves the rest of
    // the time to settle.
    StepSeconds(1.5);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f);
}

TEST_F(Rigidbody2DBehaviour, AChildRigidbodyOfAMovedParentIsTeleportedWithIt) {
    auto* holder = GameObject::Create("Holder");
    GameObject* ball = Ball("Ball", {0.0f, 0.0f});
    // The holder is still at the origin, so taking it as parent does not change where the ball is
    // in the world.
    ball->transform().SetParent(&holder->transform());
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    // Lets the simulation take up the ball at its old place first, so the parent's move below
    // concerns a body already in use.
    Step();
    // Only the parent is touched. The ball's local position stays the same, and its body has to
    // follow the world position that results.
    holder->transform().SetPosition({4.0f, 1.0f, 0.0f});
    Step();
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->position().y, 1.0f, 1e-4f);
}

} // namespace
