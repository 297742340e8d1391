// Bodies and colliders on an object moved to another scene leave the old world and simulate on in the
// new scene's world without being enabled again, whether or not the old scene goes in the same frame.
#include "engine/core/SceneManager.h"
#include "engine/physics3d/Physics3DFixture.h"
#include "engine/physics3d/PhysicsWorld3D.h"

using engine::GameObject;

namespace physics3d_test {

namespace {
/// Runs a function once, in the next Update.
class OnNextUpdate : public engine::Component {
public:
    explicit OnNextUpdate(std::function<void()> fn) : fn_(std::move(fn)) {}
    void Update() override {
        if (fn_) {
            auto fn = std::move(fn_);
            fn_ = nullptr;
            fn();
        }
    }

private:
    std::function<void()> fn_;
};
} // namespace

class SceneMove3D : public Physics3DTest {};

TEST_F(SceneMove3D, ARestingBoxMovedToThePersistentSceneEndsItsContactFallsAndLandsThere) {
    Floor();
    GameObject* box = Box("Box", {0.0f, 2.0f, 0.0f});
    Log(box);
    StepSeconds(1.5);
    ASSERT_EQ(Count("Box", "CollisionEnter", "Floor"), 1);
    ASSERT_NEAR(Pos(box).y, 0.5f, 0.02f);

    // A ledge below the floor goes along: the box can only land on it in the persistent scene's world.
    GameObject* ledge = Floor(-3.0f, "Ledge");
    engine::DontDestroyOnLoad(ledge);
    engine::DontDestroyOnLoad(box);
    Step();
    EXPECT_EQ(Count("Box", "CollisionExit", "Floor"), 1) << "the pair ended with the move";
    engine::Scene& kept = engine::SceneManager::PersistentScene();
    ASSERT_NE(engine::Physics3D::FindWorld(kept), nullptr);
    EXPECT_EQ(engine::Physics3D::FindWorld(kept)->rigidbodyCount(), 1u);
    EXPECT_EQ(engine::Physics3D::FindWorld(kept)->colliderCount(), 2u);
    const engine::PhysicsWorld3D* left = engine::Physics3D::FindWorld(*GameObject::Find("Floor")->scene());
    EXPECT_EQ(left->rigidbodyCount(), 0u);
    EXPECT_EQ(left->colliderCount(), 1u);

    StepSeconds(2.0);
    EXPECT_NEAR(Pos(box).y, -2.5f, 0.02f) << "fell through where the floor was and rests on the ledge";
    EXPECT_EQ(Count("Box", "CollisionEnter", "Ledge"), 1);
    EXPECT_EQ(engine::Physics3D::Raycast({0.0f, -1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}).collider,
              box->GetComponent<engine::Collider>());
}

TEST_F(SceneMove3D, AFallingBoxKeptAcrossALoadFallsOnWithItsSpeed) {
    GameObject* box = Box("Box", {0.0f, 50.0f, 0.0f});
    StepSeconds(0.5);
    // Kept and reloaded inside one frame: the old scene's world goes before any step could hand it over.
    GameObject::Create("Hook")->AddComponent<OnNextUpdate>([box] {
        engine::DontDestroyOnLoad(box);
        engine::SceneManager::LoadScene(0);
    });
    Step();
    const float speed = Body(box)->velocity().y;
    ASSERT_LT(speed, -4.0f);
    const float height = Pos(box).y;
    Step();
    EXPECT_LT(Pos(box).y, height + speed * dt * 0.9f) << "still falling, at its speed";
    EXPECT_LT(Body(box)->velocity().y, speed);
    ASSERT_NE(engine::Physics3D::FindWorld(*box->scene()), nullptr);
    EXPECT_EQ(engine::Physics3D::FindWorld(*box->scene())->rigidbodyCount(), 1u);
}

} // namespace physics3d_test
