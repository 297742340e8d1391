// The collision matrix by layer name, and a body's layer changed while it runs.
#include "engine/physics3d/Physics3DFixture.h"

#include "engine/core/Layers.h"

using engine::GameObject;
using engine::Layers;
using engine::Physics3D;

namespace physics3d_test {

// Names three layers on top of the fixture's setup, then switches layer pairs on and off and
// watches whether bodies land or fall through. The matrix is addressed by layer name and read back
// by number. The later tests change a layer or the matrix while bodies are running, so a change
// has to reach pairs that already exist as well as new ones.
class Layers3D : public Physics3DTest {
protected:
    void SetUp() override {
        Physics3DTest::SetUp();
        // The bottle game's table; the engine knows none of these names itself.
        Layers::Define(8, "Ground");
        Layers::Define(9, "IgnoreCollision");
        Layers::Define(10, "Player");
    }
};

TEST_F(Layers3D, TheMatrixByNameDecidesWhichLayersCollide) {
    struct Case {
        const char* floorLayer;
        const char* boxLayer;
        bool ignore;
        bool lands;
    };
    const Case cases[] = {
        {"Ground", "Player", false, true},
        {"Ground", "Player", true, false},
        {"Default", "IgnoreCollision", true, false},
        {"Default", "Default", true, false}, // a layer may ignore itself
        {"UI", "Player", true, false},
        {"Ground", "Default", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.floorLayer) + " / " + c.boxLayer);
        // Clears the pairs ignored by earlier rows; otherwise the Ground and Player pair switched
        // off in row two would carry over.
        Physics3D::ResetSettings();
        ASSERT_TRUE(Physics3D::IgnoreLayerCollision(c.floorLayer, c.boxLayer, c.ignore));
        // The layers are asked for in the opposite order to the one they were set in.
        EXPECT_EQ(Physics3D::GetIgnoreLayerCollision(Layers::NameToLayer(c.boxLayer),
                                                     Layers::NameToLayer(c.floorLayer)),
                  c.ignore)
            << "the matrix is symmetric";
        GameObject* floor = Floor();
        floor->SetLayer(Layers::NameToLayer(c.floorLayer));
        GameObject* box = Box("Box", {0.0f, 1.0f, 0.0f});
        box->SetLayer(Layers::NameToLayer(c.boxLayer));
        StepSeconds(1.0);
        // A box that lands rests at 0.5. One that passes through falls nearly 5 m in the second
        // and ends far below 0, so 0 parts the two clearly.
        EXPECT_EQ(Pos(box).y > 0.0f, c.lands) << "y = " << Pos(box).y;
        engine::Destroy(floor);
        engine::Destroy(box);
        Step();
    }
}

TEST_F(Layers3D, AnUnknownLayerNameChangesNothing) {
    EXPECT_FALSE(Physics3D::IgnoreLayerCollision("Ground", "NoSuchLayer"));
    EXPECT_FALSE(Physics3D::IgnoreLayerCollision("NoSuchLayer", "Ground"));
    // All 32 masks must still be full, so a call with one known and one unknown name leaves no
    // half-made change on the known layer.
    for (int layer = 0; layer < 32; ++layer) {
        EXPECT_EQ(Physics3D::GetLayerCollisionMask(layer), Physics3D::ALL_LAYERS);
    }
}

TEST_F(Layers3D, AToastSwitchedFromIgnoreCollisionToDefaultStartsColliding) {
    ASSERT_TRUE(Physics3D::IgnoreLayerCollision("IgnoreCollision", "Default"));
    Floor();
    engine::RigidbodyDef kinematic;
    kinematic.isKinematic = true;
    // A toast starts kinematic inside the toaster's walls, which it must not touch.
    GameObject* wall = Box("Wall", {0.0f, 1.0f, 0.0f}, glm::vec3(1.0f, 2.0f, 1.0f), kinematic);
    GameObject* toast = Box("Toast", {0.0f, 1.0f, 0.0f}, glm::vec3(0.4f, 0.4f, 0.1f), kinematic);
    // Set before the first step, so the overlap with the wall never counts as a contact.
    toast->SetLayer(Layers::NameToLayer("IgnoreCollision"));
    auto* log = Log(toast);
    Step(2);
    auto* body = toast->GetComponent<engine::Rigidbody>();
    body->SetIsKinematic(false);
    body->AddForce({3.0f, 5.0f, 0.0f}, engine::EForceMode::Impulse);
    StepSeconds(0.3); // leaves the wall and flies up, passing nothing
    EXPECT_EQ(Count("Toast", "CollisionEnter", "Wall"), 0);
    // Changed in flight, after the toast has left the wall. Done while still inside, it would make
    // the two collide.
    toast->SetLayer(Layers::NameToLayer("Default"));
    StepSeconds(2.0);
    EXPECT_EQ(Count("Toast", "CollisionEnter", "Floor"), 1) << "the floor is Default too: it lands";
    EXPECT_GT(Pos(toast).y, 0.0f) << "on the floor, flat or on an edge";
    // The toast's centre is 0.2 high when it stands on an edge and 0.05 when it lies flat.
    EXPECT_LT(Pos(toast).y, 0.25f);
    (void)wall;
    (void)log;
}

TEST_F(Layers3D, ALayerChangeWhileTouchingKeepsThePairOrEndsIt) {
    GameObject* floor = Floor();
    floor->SetLayer(Layers::NameToLayer("Ground"));
    GameObject* box = Box("Box", {0.0f, 0.5f, 0.0f});
    Log(box);
    Step(5);
    ASSERT_EQ(Count("Box", "CollisionEnter", "Floor"), 1);
    // The pair is still allowed under the new layer, so the running contact must go on without an
    // exit and a new enter.
    box->SetLayer(Layers::NameToLayer("Player")); // still collides with Ground
    Step(5);
    EXPECT_EQ(Count("Box", "CollisionEnter", "Floor"), 1) << "no second enter for the same contact";
    EXPECT_EQ(Count("Box", "CollisionExit", "Floor"), 0);
    // Here neither object changes; the matrix alone must end a contact that is already running.
    Physics3D::IgnoreLayerCollision("Player", "Ground");
    Step(2);
    EXPECT_EQ(Count("Box", "CollisionExit", "Floor"), 1);
    StepSeconds(0.5);
    // Half a second of falling from 0.5 covers about 1.2 m, enough to take the centre below the
    // floor's top.
    EXPECT_LT(Pos(box).y, 0.0f) << "falls through";
}

} // namespace physics3d_test
