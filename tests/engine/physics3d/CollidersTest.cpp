// The collider shapes: sizes and scale as Bullet sees them, static meshes, materials.
#include "engine/physics3d/Physics3DFixture.h"

#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CylinderCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/SphereCollider.h"

#include <functional>

using engine::GameObject;

namespace physics3d_test {

// Drops bodies onto a floor or a small mesh, lets the world run, then judges each collider by
// where its body rests, which contacts the journal holds and what was logged. The shape table
// places all its bodies side by side in one run, while the material table runs one body at a time
// and clears it away before the next case. Both tables freeze rotation, so a height or a slide
// depends on the shape or the material and not on tumbling.
class Colliders3D : public Physics3DTest {};

TEST_F(Colliders3D, EachShapeRestsOnTheFloorAtItsOwnHalfHeight) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        glm::vec3 scale;
        // Height of the object's origin, not of the collider's centre; the two differ in the
        // offset case.
        float restingY;
    };
    // A scale of 3 turns the 0.4 box into one 1.2 high, which rests at 0.6. The sphere takes its
    // largest axis: 0.3 * 2 = 0.6. The capsule's 1.2 includes its round ends, so upright it rests
    // at 0.6 and lying at its radius, 0.2.
    const Case cases[] = {
        {"box", [](GameObject& g) { g.AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 0.4f, 1.0f)); },
         glm::vec3(1.0f), 0.2f},
        {"scaled box",
         [](GameObject& g) { g.AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 0.4f, 1.0f)); },
         {1, 3, 1},
         0.6f},
        {"sphere", [](GameObject& g) { g.AddComponent<engine::SphereCollider>(0.3f); }, glm::vec3(1.0f),
         0.3f},
        {"sphere on the largest axis",
         [](GameObject& g) { g.AddComponent<engine::SphereCollider>(0.3f); },
         {2, 1, 1},
         0.6f},
        {"upright capsule", [](GameObject& g) { g.AddComponent<engine::CapsuleCollider>(0.2f, 1.2f, 1); },
         glm::vec3(1.0f), 0.6f},
        {"lying capsule", [](GameObject& g) { g.AddComponent<engine::CapsuleCollider>(0.2f, 1.2f, 2); },
         glm::vec3(1.0f), 0.2f},
        {"upright cylinder", [](GameObject& g) { g.AddComponent<engine::CylinderCollider>(0.4f, 0.5f, 1); },
         glm::vec3(1.0f), 0.25f},
        {"centre offset",
         [](GameObject& g) {
             // The bottom of the 0.5 cube is 0.5 - 0.25 = 0.25 above the origin, so the origin
             // ends 0.25 below the floor.
             g.AddComponent<engine::BoxCollider>(glm::vec3(0.5f))->SetCenter({0, 0.5f, 0});
         },
         glm::vec3(1.0f), -0.25f},
    };
    Floor();
    // Eight bodies 4 apart run from x = -15 to 13, inside the 40 wide floor and clear of one
    // another.
    float x = -15.0f;
    std::vector<std::pair<const Case*, GameObject*>> placed;
    for (const Case& c : cases) {
        auto* go = GameObject::Create(c.name);
        go->transform().SetPosition({x, 2.0f, 0.0f});
        go->transform().SetLocalScale(c.scale);
        engine::RigidbodyDef def;
        def.constraints = engine::FREEZE_ROTATION; // a lying capsule must not roll away
        go->AddComponent<engine::Rigidbody>(def);
        c.add(*go);
        placed.emplace_back(&c, go);
        x += 4.0f;
    }
    StepSeconds(2.0);
    for (const auto& [c, go] : placed) {
        EXPECT_NEAR(Pos(go).y, c->restingY, 0.02f) << c->name;
    }
}

TEST_F(Colliders3D, AStaticMeshHoldsBodiesAndSkipsBrokenTriangles) {
    auto* ramp = GameObject::Create("Ramp");
    // Two triangles of a 4 m square at y = 0, and one naming a vertex that does not exist.
    auto* mesh = ramp->AddComponent<engine::MeshCollider>(
        std::vector<glm::vec3>{{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}},
        std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2, 0, 1, 7});
    GameObject* box = Box("Box", {0.0f, 1.0f, 0.0f}, glm::vec3(0.5f));
    Log(box);
    StepSeconds(1.5);
    // Nine indices make three triangles; the one using index 7 of four vertices is dropped and the
    // other two stay.
    EXPECT_EQ(mesh->triangleCount(), 2);
    EXPECT_NEAR(Pos(box).y, 0.25f, 0.03f);
    // The box lands across the diagonal the two triangles share, yet that counts as one contact
    // with one collider.
    EXPECT_EQ(Count("Box", "CollisionEnter", "Ramp"), 1);
    ASSERT_TRUE(engine::Physics3D::Raycast({1.0f, 5.0f, 1.0f}, {0.0f, -1.0f, 0.0f}));
}

TEST_F(Colliders3D, AMeshUnderAMovingBodyBuildsNothingAndSaysSo) {
    GameObject* go = Box("Body", {0.0f, 5.0f, 0.0f});
    go->AddComponent<engine::MeshCollider>(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
                                           std::vector<std::uint32_t>{0, 1, 2});
    // Several steps, so that a warning repeated on each step would break the count of one below.
    Step(3);
    EXPECT_FALSE(go->GetComponent<engine::MeshCollider>()->hasShape());
    EXPECT_TRUE(go->GetComponent<engine::BoxCollider>()->hasShape());
    EXPECT_EQ(CountLogsContaining("MeshCollider on 'Body' is static geometry only"), 1);
}

TEST_F(Colliders3D, BouncinessAndFrictionComeFromTheMaterials) {
    struct Case {
        engine::PhysicsMaterial material;
        bool bouncesHigh;
        bool slides;
    };
    // The first number of a material is friction, the second bounciness. The floor's bounciness
    // stays 0, so the middle case also shows that a dead floor does not cancel the ball's 0.9.
    const Case cases[] = {
        {{0.6f, 0.0f}, false, false},
        {{0.6f, 0.9f}, true, false},
        {{0.0f, 0.0f}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material.bounciness + 10 * c.material.friction);
        GameObject* floor = Floor();
        floor->GetComponent<engine::BoxCollider>()->SetMaterial({0.0f, 0.0f});
        engine::RigidbodyDef def;
        def.constraints = engine::FREEZE_ROTATION;
        GameObject* ball = Box("Ball", {0.0f, 3.0f, 0.0f}, glm::vec3(0.5f), def);
        ball->GetComponent<engine::BoxCollider>()->SetMaterial(c.material);
        float highest = 0.0f;
        bool landed = false;
        for (int i = 0; i < 100; ++i) {
            Step();
            // Heights count only once the box has come near the floor, or its start at 3 would
            // pass as a bounce.
            landed = landed || Pos(ball).y < 0.5f;
            if (landed) {
                highest = std::max(highest, Pos(ball).y);
            }
        }
        // A drop of 2.75 with bounciness 0.9 returns about 0.81 of it, which lifts the centre to
        // roughly 2.5; without bounce it stays near 0.25.
        EXPECT_EQ(highest > 1.5f, c.bouncesHigh) << highest;
        // A shove along the floor: friction (square root of the product with the floor's 0) is zero
        // unless the floor has some too, so give it some for the sliding check.
        floor->GetComponent<engine::BoxCollider>()->SetMaterial({1.0f, 0.0f});
        StepSeconds(2.0);
        ball->GetComponent<engine::Rigidbody>()->SetVelocity({3.0f, 0.0f, 0.0f});
        StepSeconds(1.0);
        // Without friction, 3 m/s for one second covers about 3 m. With sqrt(0.6 * 1), about 0.77,
        // the box stops well short of 2.5.
        EXPECT_EQ(Pos(ball).x > 2.5f, c.slides) << Pos(ball).x;
        engine::Destroy(floor);
        engine::Destroy(ball);
        Step();
    }
}

} // namespace physics3d_test
