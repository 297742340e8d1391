// The 3D physics showcase: the rain piles up inside the room without losing boxes, and a tap on a box
// reaches it through the 3D raycaster and throws it up.
#include "demo/PhysicsDemo3DScene.h"
#include "demo/BoxRain.h"
#include "demo/DemoWorld.h"
#include "demo/KickOnTap.h"

#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace {

using demo::PhysicsDemo3DScene;

class PhysicsDemo3DSceneTest : public demo_testing::DemoWorld {
protected:
    void SetUp() override {
        DemoWorld::SetUp();
        // Set after the base set-up, so that it has the last word, and before Boot, which already
        // runs a frame. At 0.02 s a frame, six seconds are 300 frames.
        dt = 0.02f;
        Boot(PhysicsDemo3DScene::Build, PhysicsDemo3DScene::NAME);
    }
    static std::vector<engine::GameObject*> Boxes() {
        std::vector<engine::GameObject*> out;
        for (const auto& object : engine::SceneManager::GetActiveScene()->objects()) {
            // The space at the end of the prefix keeps "BoxRain" out, and rfind from position 0
            // matches only at the start of the name. A destroyed object can still be in the
            // scene's list, so it is skipped.
            if (object->name().rfind("Box ", 0) == 0 && !object->IsDestroyed()) {
                out.push_back(object.get());
            }
        }
        return out;
    }
};

TEST_F(PhysicsDemo3DSceneTest, TheRainPilesUpOnTheFurnitureAndStaysInTheRoom) {
    StepSeconds(20.0);
    const auto boxes = Boxes();
    // By now the rain has reached its cap, and a box lost on the way would leave fewer than
    // maxBoxes, which is 36 going by the counter text below.
    EXPECT_EQ(static_cast<int>(boxes.size()),
              engine::GameObject::Find("BoxRain")->GetComponent<demo::BoxRain>()->maxBoxes);
    int resting = 0;
    for (engine::GameObject* box : boxes) {
        const glm::vec3 p = box->transform().position();
        EXPECT_GT(p.y, 0.0f) << box->name() << " fell through the floor";
        resting += glm::length(box->GetComponent<engine::Rigidbody>()->velocity()) < 0.05f ? 1 : 0;
    }
    // Not every box has to rest: the last ones to fall may still be moving on the pile.
    EXPECT_GT(resting, 10) << "a pile forms";
    const auto* world = engine::Physics3D::FindWorld(*engine::SceneManager::GetActiveScene());
    ASSERT_NE(world, nullptr);
    EXPECT_GT(world->pairCount(), 20u);
    const auto* counts = engine::GameObject::Find("Counts")->GetComponent<engine::Text>();
    EXPECT_THAT(counts->text(), testing::HasSubstr("方块 Boxes 36"));
    EXPECT_THAT(ErrorLines(), testing::IsEmpty());
}

TEST_F(PhysicsDemo3DSceneTest, ATapOnABoxThrowsItUp) {
    StepSeconds(6.0);
    engine::GameObject* target = nullptr;
    for (engine::GameObject* box : Boxes()) {
        auto* body = box->GetComponent<engine::Rigidbody>();
        // A box at rest on the floor, in front of everything else.
        if (glm::length(body->velocity()) < 0.05f && box->transform().position().y < 0.4f &&
            (target == nullptr || box->transform().position().z < target->transform().position().z)) {
            // Keeps the resting box with the smallest z so far. The 0.4 limit on the height of its
            // centre rules out boxes lying higher up.
            target = box;
        }
    }
    ASSERT_NE(target, nullptr);
    const glm::vec2 screen(engine::Camera::main()->WorldToScreenPoint(target->transform().position()));
    const float startY = target->transform().position().y;
    // The counter is static and may hold kicks from earlier tests, so only the difference is
    // checked.
    const int before = demo::KickOnTap::kicks();
    engine::Input::InjectPointerDown(screen);
    engine::Input::InjectPointerUp(screen);
    Step(3);
    EXPECT_EQ(demo::KickOnTap::kicks(), before + 1);
    EXPECT_TRUE(HasLog("[DemoPhysics3D] kick " + target->name()));
    // Three frames are 0.06 s, short enough that gravity has not yet used up the upward speed.
    EXPECT_GT(target->GetComponent<engine::Rigidbody>()->velocity().y, 2.0f) << "thrown up";
    EXPECT_GT(target->transform().position().y, startY);
}

} // namespace
