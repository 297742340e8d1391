// A rigid body on a moving parent moves with it; detached, it stays where it was.
#include "engine/physics3d/Physics3DFixture.h"

using engine::GameObject;

namespace physics3d_test {

class Parenting3D : public Physics3DTest {};

TEST_F(Parenting3D, ABodyMadeAChildOfAMovingObjectRidesAlongAndStaysWhenDetached) {
    // The skateboard: a kinematic board tweened by its transform, with the bottle riding on it.
    engine::RigidbodyDef kinematic;
    kinematic.isKinematic = true;
    Floor();
    GameObject* board = Box("Board", {0.0f, 0.1f, 0.0f}, glm::vec3(2.0f, 0.2f, 1.0f), kinematic);
    engine::RigidbodyDef bottleDef;
    bottleDef.canSleep = false;
    GameObject* bottle = Box("Bottle", {0.0f, 0.7f, 0.0f}, glm::vec3(0.3f, 1.0f, 0.3f), bottleDef);
    StepSeconds(0.5);
    bottle->transform().SetParent(&board->transform(), true);
    const float start = Pos(bottle).x;
    for (int i = 1; i <= 100; ++i) { // 3 m in 2 s
        board->transform().SetPosition({0.03f * static_cast<float>(i), 0.1f, 0.0f});
        Step();
    }
    EXPECT_NEAR(Pos(bottle).x - start, 3.0f, 0.05f);
    EXPECT_NEAR(Pos(bottle).y, 0.7f, 0.05f) << "still standing on the board";

    bottle->transform().SetParent(nullptr, true);
    const glm::vec3 left = Pos(bottle);
    for (int i = 101; i <= 200; ++i) { // the board rolls out from under it
        board->transform().SetPosition({0.03f * static_cast<float>(i), 0.1f, 0.0f});
        Step();
    }
    EXPECT_NEAR(Pos(bottle).x, left.x, 0.05f) << "detached, it no longer follows";
    EXPECT_LT(Pos(bottle).y, left.y) << "the board left: it drops to the floor";
    EXPECT_EQ(bottle->transform().parent(), nullptr);
    (void)Body;
}

TEST_F(Parenting3D, AFallingChildKeepsFallingWhileItsParentMoves) {
    auto* carrier = GameObject::Create("Carrier");
    GameObject* ball = Box("Ball", {0.0f, 10.0f, 0.0f}, glm::vec3(0.5f));
    ball->transform().SetParent(&carrier->transform(), true);
    StepSeconds(0.5);
    const glm::vec3 before = Pos(ball);
    carrier->transform().SetPosition({5.0f, 0.0f, 0.0f});
    Step();
    EXPECT_NEAR(Pos(ball).x, before.x + 5.0f, 1e-4f);
    EXPECT_LT(Pos(ball).y, before.y) << "the parent's move keeps the body's velocity";
    EXPECT_LT(Body(ball)->velocity().y, -4.0f);
}

} // namespace physics3d_test
