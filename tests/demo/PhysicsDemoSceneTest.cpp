// The physics showcase: its bodies settle inside the box, and a tap drops one more at the finger.
#include "demo/PhysicsDemoScene.h"
#include "demo/BodySpawner.h"
#include "demo/DemoWorld.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace {

using demo::PhysicsDemoScene;

class PhysicsDemoSceneTest : public demo_testing::DemoWorld {
protected:
    void SetUp() override {
        DemoWorld::SetUp();
        Boot(PhysicsDemoScene::Build, PhysicsDemoScene::NAME);
    }
    // Looks the spawner up afresh on each call and dereferences it unchecked, so it may only be
    // used while the showcase is loaded.
    static demo::BodySpawner& Spawner() {
        return *engine::GameObject::Find("Spawner")->GetComponent<demo::BodySpawner>();
    }
    // Finds the bodies by their numbered names, from "Body 1" up to the number ever spawned. A
    // retired body is no longer found and is skipped, so the result can be shorter than spawned().
    static std::vector<engine::Rigidbody2D*> DynamicBodies() {
        std::vector<engine::Rigidbody2D*> out;
        for (int i = 1; i <= Spawner().spawned(); ++i) {
            if (auto* object = engine::GameObject::Find("Body " + std::to_string(i))) {
                out.push_back(object->GetComponent<engine::Rigidbody2D>());
            }
        }
        return out;
    }
    // Takes a point in the plane z = 0 and gives the pixel to tap, dropping the depth that the
    // camera returns as third component.
    static glm::vec2 WorldToScreen(glm::vec2 world) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint({world, 0.0f}));
    }
};

TEST_F(PhysicsDemoSceneTest, TheTemplatesBoxHasThePublishedBounds) {
    // The box is data: its colliders' faces are what the scene's constants promise.
    StepSeconds(0.1);              // the fixtures are made at the first physics step
    constexpr float SKIN = 0.011f; // Box2D's bounds include its polygon skin (0.01)
    const auto bounds = [](const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::BoxCollider2D>()->bounds();
    };
    // The inner faces are compared: the top of the floor, the right face of the left wall and the
    // left face of the right wall.
    EXPECT_NEAR(bounds("Floor").max.y, PhysicsDemoScene::FLOOR_TOP, SKIN);
    EXPECT_NEAR(bounds("WallLeft").max.x, PhysicsDemoScene::INNER_LEFT, SKIN);
    EXPECT_NEAR(bounds("WallRight").min.x, PhysicsDemoScene::INNER_RIGHT, SKIN);
    EXPECT_NEAR(bounds("WallLeft").max.y, PhysicsDemoScene::WALL_TOP, SKIN);
    EXPECT_EQ(Spawner().camera.Get(), engine::Camera::main());
    EXPECT_EQ(Spawner().spawned(), PhysicsDemoScene::START_BODIES);
    EXPECT_TRUE(ErrorLines().empty()) << testing::PrintToString(ErrorLines());
}

TEST_F(PhysicsDemoSceneTest, TheBodiesComeToRestInsideTheBox) {
    StepSeconds(8.0);
    const auto bodies = DynamicBodies();
    // Checked before the loop, because DynamicBodies leaves out bodies it cannot find and a
    // missing one would otherwise go unnoticed.
    ASSERT_EQ(static_cast<int>(bodies.size()), PhysicsDemoScene::START_BODIES);
    for (engine::Rigidbody2D* body : bodies) {
        SCOPED_TRACE(body->gameObject().name());
        const glm::vec2 p = body->position();
        EXPECT_GT(p.x, PhysicsDemoScene::INNER_LEFT);
        EXPECT_LT(p.x, PhysicsDemoScene::INNER_RIGHT);
        EXPECT_GT(p.y, PhysicsDemoScene::FLOOR_TOP);
        EXPECT_LT(p.y, PhysicsDemoScene::WALL_TOP);
        // Being inside is not enough: a body still bouncing or sliding after eight seconds fails
        // here.
        EXPECT_LT(glm::length(body->velocity()), 0.05f);
    }
}

TEST_F(PhysicsDemoSceneTest, ATapDropsABodyAtTheFingerAndCountsIt) {
    StepSeconds(6.0); // the first bodies lie on the floor, well below the tap
    ClearLog();
    TapAt(WorldToScreen({1.5f, 0.0f}));
    // The scene starts with 14 bodies, so the one dropped by the tap is number 15. A change to
    // START_BODIES changes this number here and in the next test.
    ASSERT_TRUE(HasLog("[DemoPhysics] body 15"));
    auto* body = engine::GameObject::Find("Body 15")->GetComponent<engine::Rigidbody2D>();
    // The x must survive the way from world to screen and back. The y has a wider margin because
    // TapAt steps two frames, in which the body already falls.
    EXPECT_NEAR(body->position().x, 1.5f, 0.01f);
    EXPECT_NEAR(body->position().y, 0.0f, 0.2f); // it has started to fall
    EXPECT_EQ(engine::GameObject::Find("counter")->GetComponent<engine::Text>()->text(), "物体 Bodies: 15");
    StepSeconds(5.0);
    EXPECT_GT(body->position().y, PhysicsDemoScene::FLOOR_TOP);
    EXPECT_LT(body->position().y, PhysicsDemoScene::WALL_TOP);
}

TEST_F(PhysicsDemoSceneTest, ATapOutsideTheBoxDropsIntoItAndTheOldestRetireAtTheCap) {
    TapAt(WorldToScreen({-20.0f, 4.0f})); // far left of the box: pulled in over it
    auto* body = engine::GameObject::Find("Body 15")->GetComponent<engine::Rigidbody2D>();
    EXPECT_GT(body->position().x, PhysicsDemoScene::INNER_LEFT);
    // After the tap 15 bodies exist, so the loop adds MAX_BODIES + 3 - 15 and the total ever made
    // is MAX_BODIES + 3. That retires exactly bodies 1 to 3 and leaves 4 as the oldest.
    for (int i = Spawner().count(); i < demo::BodySpawner::MAX_BODIES + 3; ++i) {
        // Each body starts 0.3 higher than the one before, for example 7.5 for i = 15 and 7.8 for
        // i = 16, so they do not all start at one point.
        Spawner().Spawn({0.0f, 3.0f + static_cast<float>(i) * 0.3f}, true, 0.5f);
    }
    Step();
    EXPECT_EQ(Spawner().count(), demo::BodySpawner::MAX_BODIES);
    EXPECT_EQ(engine::GameObject::Find("Body 1"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Body 3"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Body 4"), nullptr);
}

TEST_F(PhysicsDemoSceneTest, ATapOnTheHeaderDropsNothing) {
    // Clears lines logged while the scene was starting, so that the count below covers the tap
    // alone.
    ClearLog();
    TapAt(ScreenCentre("Subtitle"));
    EXPECT_EQ(CountLogsContaining("[DemoPhysics] body"), 0);
}

} // namespace
