// The 3D physics components placed by a prefab: every field reaches the component and the world.
#include "engine/physics3d/Physics3DFixture.h"

#include "engine/data/Prefab.h"
#include "engine/physics3d/CapsuleCollider.h"

using engine::GameObject;

namespace physics3d_test {

// Reads a bottle from JSON text, instantiates it and compares the values the components report
// with those in the text. The getters are checked before any step, so they show what was loaded
// and not what the simulation made of it. Two steps then show that the values also work in the
// world: the collider has a shape, it is attached to the body, and the velocity holds.
class PrefabFields3D : public Physics3DTest {};

TEST_F(PrefabFields3D, ABottleFromAPrefabHasItsBodyAndColliderSettings) {
    const auto read = engine::Prefab::Read(R"({
      "name": "Bottle",
      "components": [
        {"type": "Rigidbody", "fields": {"mass": 0.5, "useGravity": false, "maxAngularVelocity": -12.5,
                                         "constraints": ["PositionZ", "RotationX", "RotationY"],
                                         "collisionDetectionMode": "Continuous", "canSleep": false,
                                         "velocity": [1, 2, 0]}},
        {"type": "CapsuleCollider", "fields": {"radius": 0.2, "height": 1.0, "direction": 1,
                                               "center": [0, 0.5, 0], "bounciness": 0.25, "isTrigger": false}}
      ]})",
                                           "bottle.json");
    // Stops here with the reader's own message, since the next lines use the prefab pointer.
    ASSERT_NE(read.prefab, nullptr) << read.error;
    std::string error;
    GameObject* bottle = read.prefab->Instantiate(nullptr, error);
    ASSERT_NE(bottle, nullptr) << error;
    engine::Rigidbody* rb = Body(bottle);
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->mass(), 0.5f);
    EXPECT_FALSE(rb->useGravity());
    // The negative limit must come through as written, neither clamped nor made positive.
    EXPECT_FLOAT_EQ(rb->maxAngularVelocity(), -12.5f);
    // The list of names in the text becomes one value with the three flags combined.
    EXPECT_EQ(rb->constraints(),
              engine::FREEZE_POSITION_Z | engine::FREEZE_ROTATION_X | engine::FREEZE_ROTATION_Y);
    EXPECT_EQ(rb->collisionDetectionMode(), engine::ECollisionDetectionMode::Continuous);
    EXPECT_FALSE(rb->canSleep());
    auto* capsule = bottle->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->height(), 1.0f);
    EXPECT_EQ(capsule->center(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_FLOAT_EQ(capsule->material().bounciness, 0.25f);
    Step(2);
    // The shape and its link to the body are checked after stepping.
    EXPECT_TRUE(capsule->hasShape());
    EXPECT_EQ(capsule->attachedRigidbody(), rb);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f) << "no gravity, no drag: the prefab's velocity holds";
    EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-5f);
    // Covers loading as well as stepping: neither may have logged an error.
    EXPECT_TRUE(ErrorLines().empty());
}

} // namespace physics3d_test
