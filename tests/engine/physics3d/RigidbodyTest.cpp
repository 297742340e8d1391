// Rigidbody: force modes, moves, freezes, spin cap, inertia, sleeping, drag and continuous detection.
#include "engine/physics3d/Physics3DFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

using engine::EForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::RigidbodyDef;

namespace physics3d_test {

// Adds one helper to the shared physics fixture: a free body whose velocities change only through
// what the test does to it. Each call puts its box at the same spot, so a test that needs several
// in turn has to remove one before it makes the next.
class Rigidbody3D : public Physics3DTest {
public:
    /// A 1 m box of the given mass with no gravity, far from everything.
    GameObject* Floating(float mass = 2.0f, std::uint32_t constraints = engine::FREEZE_NONE) {
        RigidbodyDef def;
        def.mass = mass;
        def.useGravity = false;
        // Spin checks compare the angular velocity after whole steps to within 1e-3, so damping
        // has to be off. Linear drag is left at its default, and the exact speeds expected by the
        // callers hold only while that default is zero.
        def.angularDrag = 0.0f;
        def.constraints = constraints;
        return Box("Floating", {0.0f, 10.0f, 0.0f}, glm::vec3(1.0f), def);
    }
};

TEST_F(Rigidbody3D, EachForceModeChangesTheVelocityByItsOwnRule) {
    struct Case {
        EForceMode mode;
        float expected; // change of speed along x for 4 units on a 2 kg body over one 0.02 s step
    };
    // The four results are 0.04, 0.08, 2 and 4 m/s. They all differ, so a mode that used another
    // mode's rule, such as Force without the division by mass, would fail.
    const Case cases[] = {
        {EForceMode::Force, 4.0f / 2.0f * 0.02f},
        {EForceMode::Acceleration, 4.0f * 0.02f},
        {EForceMode::Impulse, 4.0f / 2.0f},
        {EForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject* go = Floating();
        Step(); // the body exists
        Body(go)->AddForce({4.0f, 0.0f, 0.0f}, c.mode);
        Step();
        EXPECT_NEAR(Body(go)->velocity().x, c.expected, 1e-4f);
        Step(); // a force acts for one step only
        EXPECT_NEAR(Body(go)->velocity().x, c.expected, 1e-4f);
        // The next case creates its box in the same place. The old one has to be out of the world
        // by then, or the two would overlap and the solver would push them apart, spoiling the
        // speed.
        engine::Destroy(go);
        Step();
    }
}

TEST_F(Rigidbody3D, APushGivenAsAKinematicBodyIsMadeDynamicIsNotLost) {
    RigidbodyDef def;
    def.isKinematic = true;
    def.useGravity = false;
    GameObject* go = Box("Toast", {0.0f, 10.0f, 0.0f}, glm::vec3(0.5f), def);
    Step(2);
    // No step runs between the switch and the two pushes, so they arrive before the simulation has
    // advanced with the body as a dynamic one. They still have to show in full after the next
    // step.
    Body(go)->SetIsKinematic(false);
    Body(go)->AddForce({0.0f, 5.0f, 0.0f}, EForceMode::Impulse);
    Body(go)->AddTorque({0.0f, 0.0f, 0.1f}, EForceMode::VelocityChange);
    Step();
    // An impulse of 5 gives 5 m/s only for a mass of 1, which is what the definition's untouched
    // default has to be. The torque is a VelocityChange, so the inertia plays no part in the 0.1
    // rad/s.
    EXPECT_NEAR(Body(go)->velocity().y, 5.0f, 1e-4f);
    EXPECT_NEAR(Body(go)->angularVelocity().z, 0.1f, 1e-4f);
}

TEST_F(Rigidbody3D, ForcesAddedBeforeTheBodyExistsAreNotLost) {
    // Unlike the other tests, this one leaves out the step after creation, so both pushes have to
    // be kept until the body is made. VelocityChange keeps mass and inertia out of the expected
    // values.
    GameObject* go = Floating();
    Body(go)->AddForce({0.0f, 0.0f, 3.0f}, EForceMode::VelocityChange);
    Body(go)->AddTorque({0.0f, 2.0f, 0.0f}, EForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(Body(go)->velocity().z, 3.0f, 1e-4f);
    EXPECT_NEAR(Body(go)->angularVelocity().y, 2.0f, 1e-4f);
}

TEST_F(Rigidbody3D, TorqueModesFollowTheInertia) {
    GameObject* go = Floating(6.0f); // a 1 m cube of 6 kg: I = m/6 = 1 about every axis
    Step();
    EXPECT_NEAR(Body(go)->inertiaTensor().x, 1.0f, 1e-4f);
    Body(go)->AddTorque({0.0f, 0.0f, 0.5f}, EForceMode::Impulse);
    Body(go)->AddTorque({0.0f, 0.0f, 10.0f}, EForceMode::Acceleration); // 0.2 rad/s over the step
    Step();
    // Both torques act in the same step and add up: 0.5 / 1 from the impulse plus 10 × 0.02 = 0.2
    // from the acceleration, which ignores the inertia.
    EXPECT_NEAR(Body(go)->angularVelocity().z, 0.7f, 1e-3f);
}

TEST_F(Rigidbody3D, TheInertiaCanBeSetTurnedAndReset) {
    GameObject* go = Floating(6.0f);
    Step();
    Rigidbody* rb = Body(go);
    rb->SetInertiaTensor({1.0f, 100.0f, 100.0f}); // easy to turn about local x only
    // Turning the principal axes a quarter about z puts the easy axis along world y.
    rb->SetInertiaTensorRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    Step();
    // The impulse meets the easy axis, so 1 / 1 gives 1 rad/s. If the turn of the principal axes
    // were ignored, world y would have an inertia of 100 and the result would be 0.01.
    rb->AddTorque({0.0f, 1.0f, 0.0f}, EForceMode::Impulse);
    Step();
    EXPECT_NEAR(rb->angularVelocity().y, 1.0f, 1e-3f);
    // A quarter turn leaking into the reported rotation would bring this dot product down to about
    // cos 45° = 0.71.
    EXPECT_NEAR(glm::dot(rb->rotation(), go->transform().rotation()), 1.0f, 1e-4f)
        << "the object's rotation is the body's, without the principal axes";
    rb->ResetInertiaTensor();
    // The spin from the first impulse is cleared so that the next reading shows only what the new
    // impulse adds.
    rb->SetAngularVelocity(glm::vec3(0.0f));
    Step();
    EXPECT_NEAR(rb->inertiaTensor().y, 1.0f, 1e-4f);
    rb->AddTorque({0.0f, 1.0f, 0.0f}, EForceMode::Impulse);
    Step();
    EXPECT_NEAR(rb->angularVelocity().y, 1.0f, 1e-3f);
    // World y was easy to turn even before the reset, so the check above can't prove that the
    // reset worked. World x had an inertia of 100 and would reach only 0.01 rad/s if the old
    // tensor were still in use. The spin left about y doesn't disturb this, as a cube's inertia is
    // equal about every axis.
    rb->AddTorque({1.0f, 0.0f, 0.0f}, EForceMode::Impulse);
    Step();
    EXPECT_NEAR(rb->angularVelocity().x, 1.0f, 1e-3f);
}

TEST_F(Rigidbody3D, FrozenAxesStayFrozenUnderForcesContactsAndGravity) {
    // The bottle's set-up: it lives in the x-y plane and turns about z only.
    Floor();
    RigidbodyDef def;
    def.constraints = engine::FREEZE_POSITION_Z | engine::FREEZE_ROTATION_X | engine::FREEZE_ROTATION_Y;
    // The z of 0.3 is away from zero, so a freeze that held the body at the origin's plane instead
    // of at its own would show.
    GameObject* go = Box("Planar", {0.0f, 2.0f, 0.3f}, glm::vec3(0.5f, 1.0f, 0.5f), def);
    go->transform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    Step();
    Body(go)->AddForce({3.0f, 0.0f, 50.0f}, EForceMode::Impulse);
    Body(go)->AddTorque({20.0f, 20.0f, 2.0f}, EForceMode::Impulse);
    StepSeconds(2.0); // falls, lands on an edge, tips over
    // Compared exactly: a frozen axis must never move at all, not drift and be pulled back.
    EXPECT_EQ(Pos(go).z, 0.3f);
    EXPECT_EQ(Body(go)->velocity().z, 0.0f);
    // A turn about z leaves the local z axis where it is, while any turn about x or y tilts it and
    // makes its z component smaller than 1.
    const glm::vec3 up = go->transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(up.z, 1.0f, 1e-5f) << "no turn about x or y";
    EXPECT_GT(Pos(go).x, 0.5f) << "the free axes still move";
}

TEST_F(Rigidbody3D, TheMaximumAngularVelocityCapsSpinAndANegativeLimitCapsAtItsSize) {
    struct Case {
        float limit;
        float expected;
    };
    // The body is given 30 rad/s. A limit of 7 cuts that to 7, and 50 is never reached, so 30
    // stays. The last limit is -720° per second, about -12.57 rad/s, which has to cap at 12.57
    // without reversing the spin.
    const Case cases[] = {{7.0f, 7.0f}, {50.0f, 30.0f}, {-720.0f * 3.14159265f / 180.0f, 4.0f * 3.14159265f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        GameObject* go = Floating();
        Body(go)->SetMaxAngularVelocity(c.limit);
        Body(go)->SetAngularVelocity({0.0f, 0.0f, 30.0f});
        Step(2);
        EXPECT_NEAR(Body(go)->angularVelocity().z, c.expected, 1e-3f) << "capped, still turning the same way";
        engine::Destroy(go);
        Step();
    }
}

TEST_F(Rigidbody3D, AKinematicPlatformMovedWithMovePositionCarriesTheBoxOnIt) {
    RigidbodyDef kinematic;
    kinematic.isKinematic = true;
    GameObject* platform = Box("Platform", {0.0f, 0.0f, 0.0f}, glm::vec3(6.0f, 0.5f, 3.0f), kinematic);
    // The platform's top is at 0.25 and the box is 0.5 m high, so it starts 0.25 m above the
    // surface and comes to rest with its centre at 0.5.
    GameObject* box = Box("Box", {0.0f, 0.75f, 0.0f}, glm::vec3(0.5f));
    StepSeconds(0.5); // settles on the platform
    const float start = Pos(box).x;
    for (int i = 1; i <= 50; ++i) { // 1 m/s for one second
        // Targets are absolute positions, each 0.02 m past the last, which is 1 m/s at 0.02 s per
        // step. The platform starts at full speed at once, so the box may slip a little, hence the
        // 0.1 tolerance on its travel.
        Body(platform)->MovePosition({0.02f * static_cast<float>(i), 0.0f, 0.0f});
        Step();
    }
    EXPECT_NEAR(Pos(platform).x, 1.0f, 1e-5f) << "the transform follows the move";
    EXPECT_NEAR(Pos(box).x - start, 1.0f, 0.1f) << "friction carried the box along";
    EXPECT_NEAR(Pos(box).y, 0.5f, 0.05f);
    // A kinematic body is not pushed back.
    EXPECT_NEAR(Pos(platform).y, 0.0f, 1e-6f);
}

TEST_F(Rigidbody3D, AKinematicMoverPushesADynamicBodyOutOfItsWay) {
    Floor();
    RigidbodyDef kinematic;
    kinematic.isKinematic = true;
    GameObject* pusher = Box("Pusher", {-2.0f, 0.5f, 0.0f}, glm::vec3(1.0f), kinematic);
    GameObject* box = Box("Box", {0.0f, 0.5f, 0.0f});
    Step(10);
    for (int i = 1; i <= 50; ++i) {
        // The pusher goes from x = -2 to 0 at 2 m/s. Two 1 m cubes that touch have centres 1 m
        // apart, so the box should end near x = 1 or beyond; 0.9 leaves room for slight
        // penetration.
        Body(pusher)->MovePosition({-2.0f + 0.04f * static_cast<float>(i), 0.5f, 0.0f});
        Step();
    }
    EXPECT_GT(Pos(box).x, Pos(pusher).x + 0.9f) << "never passed through";
    EXPECT_GT(Pos(box).x, 0.9f);
}

TEST_F(Rigidbody3D, MoveRotationOnADynamicBodySetsTheRotationTheNextStepStartsFrom) {
    GameObject* go = Floating();
    Step();
    const glm::quat target = glm::angleAxis(glm::radians(-135.0f), glm::vec3(0, 0, 1));
    Body(go)->MoveRotation(target);
    Body(go)->SetVelocity({1.0f, 0.0f, 0.0f});
    Step();
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts. The body has no spin, so the step doesn't turn it away from the target.
    EXPECT_NEAR(std::abs(glm::dot(go->transform().rotation(), target)), 1.0f, 1e-5f);
    EXPECT_NEAR(Body(go)->velocity().x, 1.0f, 1e-5f) << "the move keeps the velocity";
}

TEST_F(Rigidbody3D, ABodyThatMayNotSleepStaysAwakeAtRest) {
    Floor();
    RigidbodyDef awake;
    awake.canSleep = false;
    GameObject* bottle = Box("Bottle", {0.0f, 0.5f, 0.0f}, glm::vec3(1.0f), awake);
    // The gap of 2 m between the boxes keeps them out of contact, so the bottle that stays awake
    // can't affect whether the crate falls asleep.
    GameObject* crate = Box("Crate", {3.0f, 0.5f, 0.0f});
    StepSeconds(4.0);
    EXPECT_FALSE(Body(bottle)->IsSleeping());
    EXPECT_TRUE(Body(crate)->IsSleeping());
    Body(crate)->AddForce({0.0f, 5.0f, 0.0f}, EForceMode::VelocityChange);
    // Checked without a step in between: the wake has to be visible as soon as the force is added.
    EXPECT_FALSE(Body(crate)->IsSleeping()) << "a force wakes it";
}

TEST_F(Rigidbody3D, DragDividesTheVelocityEveryStep) {
    GameObject* go = Floating();
    Body(go)->SetDrag(5.0f);
    Body(go)->SetVelocity({2.0f, 0.0f, 0.0f});
    Step(3);
    // Each step divides by 1 + 5 × 0.02 = 1.1, so three steps leave 2 / 1.331 ≈ 1.503. Multiplying
    // by 1 - 0.1 each time would give 1.458 and fail.
    EXPECT_NEAR(Body(go)->velocity().x, 2.0f / std::pow(1.1f, 3.0f), 1e-4f);
}

TEST_F(Rigidbody3D, AFastBodyWithContinuousDetectionHitsAThinShelf) {
    struct Case {
        engine::ECollisionDetectionMode mode;
        bool stopped;
    };
    // The discrete case shows the shelf is thin enough to be missed without the sweep.
    const Case cases[] = {{engine::ECollisionDetectionMode::Continuous, true},
                          {engine::ECollisionDetectionMode::Discrete, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* shelf = GameObject::Create("Shelf");
        shelf->transform().SetPosition({0.0f, 0.0f, 0.0f});
        shelf->AddComponent<engine::BoxCollider>(glm::vec3(4.0f, 0.02f, 4.0f));
        RigidbodyDef def;
        def.collisionDetectionMode = c.mode;
        def.velocity = {0.0f, -150.0f, 0.0f}; // 3 m per step against a 2 cm shelf
        // The bottle's centre goes from 4 to about 1 and then about -2. With a half height of 0.4
        // it is clear of the shelf at the end of both steps, so a test for overlap at those
        // positions finds nothing.
        GameObject* bottle = Box("Bottle", {0.0f, 4.0f, 0.0f}, glm::vec3(0.3f, 0.8f, 0.3f), def);
        Step(10);
        EXPECT_EQ(Pos(bottle).y > 0.0f, c.stopped) << "y = " << Pos(bottle).y;
        engine::Destroy(shelf);
        engine::Destroy(bottle);
        Step();
    }
}

} // namespace physics3d_test
