// What every showcase scene promises: it builds and runs headless without an error, its controls lie on
// the screen at each portrait shape, and its "btn-hub" leads back to build index 0.
#include "demo/AnimDemoScene.h"
#include "demo/DemoWorld.h"
#include "demo/PhysicsDemo3DScene.h"
#include "demo/PhysicsDemoScene.h"
#include "demo/RenderDemoScene.h"
#include "demo/UIDemoScene.h"

#include "engine/ui/Selectable.h"

#include <gmock/gmock.h>

namespace {

// One showcase under test. The name serves twice: it goes into the build list beside the builder,
// and it is what the active scene must be called once loaded.
struct SceneCase {
    const char* name;
    void (*build)(engine::Scene&);
};
const SceneCase SCENES[] = {{demo::RenderDemoScene::NAME, demo::RenderDemoScene::Build},
                            {demo::UIDemoScene::NAME, demo::UIDemoScene::Build},
                            {demo::AnimDemoScene::NAME, demo::AnimDemoScene::Build},
                            {demo::PhysicsDemoScene::NAME, demo::PhysicsDemoScene::Build},
                            {demo::PhysicsDemo3DScene::NAME, demo::PhysicsDemo3DScene::Build}};

class DemoScenesTest : public demo_testing::DemoWorld {};

TEST_F(DemoScenesTest, EachSceneRunsTwoSecondsWithoutAnError) {
    for (const SceneCase& scene : SCENES) {
        SCOPED_TRACE(scene.name);
        // The scenes share one fixture and one log, so without this an error logged by one scene
        // would also fail the scenes after it.
        ClearLog();
        Boot(scene.build, scene.name);
        Step(120);
        EXPECT_EQ(ActiveSceneName(), scene.name);
        EXPECT_THAT(ErrorLines(), testing::IsEmpty());
    }
}

TEST_F(DemoScenesTest, EveryControlIsOnScreenAtEachPortraitShape) {
    const glm::ivec2 screens[] = {{1080, 1920}, {1080, 2340}, {1200, 1600}}; // 9:16, 9:19.5, 3:4
    for (const SceneCase& scene : SCENES) {
        for (const glm::ivec2 size : screens) {
            SCOPED_TRACE(std::string(scene.name) + " " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            // The size is set before Boot, because Boot builds the scene and already runs its
            // first frame at that size.
            engine::Renderer::SetHeadlessScreenSize(size);
            Boot(scene.build, scene.name);
            Step(2);
            int controls = 0;
            for (engine::Selectable* control :
                 engine::GameObject::Find("Canvas")->GetComponentsInChildren<engine::Selectable>()) {
                ++controls;
                // The path, unlike the bare name, tells apart two controls that share a name. Only
                // the centre is tested, so a control may still reach past an edge.
                const glm::vec2 at = ScreenCentre(control->gameObject().Path());
                EXPECT_GT(at.x, 0.0f) << control->gameObject().name();
                EXPECT_LT(at.x, static_cast<float>(size.x)) << control->gameObject().name();
                EXPECT_GT(at.y, 0.0f) << control->gameObject().name();
                EXPECT_LT(at.y, static_cast<float>(size.y)) << control->gameObject().name();
            }
            // Without this count a canvas with no controls would pass, since the loop would check
            // nothing.
            EXPECT_GE(controls, 1); // at least the way back
        }
    }
}

TEST_F(DemoScenesTest, TheHubButtonLoadsBuildIndexZero) {
    for (const SceneCase& scene : SCENES) {
        SCOPED_TRACE(scene.name);
        Boot(scene.build, scene.name);
        Tap("btn-hub");
        // Boot starts at index 1, so the name can only be "Hub" if the tap loaded index 0 within
        // the two frames that Tap steps.
        EXPECT_EQ(ActiveSceneName(), "Hub");
    }
}

} // namespace
