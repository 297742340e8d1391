// The animation showcase: the panel's buttons drive its controller, the burst is handed to the renderer
// where the button is, and every sound button names a clip that exists.
#include "demo/AnimDemoScene.h"
#include "demo/DemoWorld.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleRenderer.h"

#include <gmock/gmock.h>

namespace {

using demo::AnimDemoScene;

class AnimDemoSceneTest : public demo_testing::DemoWorld {
protected:
    void SetUp() override {
        DemoWorld::SetUp();
        Boot(AnimDemoScene::Build, AnimDemoScene::NAME);
    }
    static engine::Animator& PanelAnimator() {
        return *engine::GameObject::Find("anim-panel")->GetComponent<engine::Animator>();
    }
};

TEST_F(AnimDemoSceneTest, ShowAndHideButtonsDriveThePanelsController) {
    ASSERT_NE(PanelAnimator().controller(), nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(PanelAnimator().currentState(), "Showing"); // shown once at start
    Tap("btn-hide");
    StepSeconds(0.5);
    EXPECT_EQ(PanelAnimator().currentState(), "Hidden"); // through Hiding
    EXPECT_NEAR(engine::GameObject::Find("anim-panel")->transform().localScale().x, 0.9f, 1e-3f);
    Tap("btn-show");
    EXPECT_EQ(PanelAnimator().currentState(), "Showing");
    EXPECT_TRUE(HasLog("[DemoAnim] hide"));
    EXPECT_TRUE(HasLog("[DemoAnim] show"));
}

TEST_F(AnimDemoSceneTest, TheBurstIsDrawnFromTheButtonOnTheEffectsLayer) {
    Tap("btn-burst");
    engine::GameObject* burst = engine::GameObject::Find("Burst");
    auto* system = burst->GetComponent<engine::ParticleSystem>();
    auto* renderer = burst->GetComponent<engine::ParticleRenderer>();
    ASSERT_GT(system->particleCount(), 0);
    EXPECT_EQ(static_cast<int>(renderer->particles.size()), system->particleCount());
    // Only the effects camera draws it, so it shows over the canvas of the main camera.
    EXPECT_FALSE(
        engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->SeesLayer(burst->layer()));
    EXPECT_TRUE(
        engine::GameObject::Find("FX Camera")->GetComponent<engine::Camera>()->SeesLayer(burst->layer()));
    // Fresh particles are near the button, in the world units of the camera canvas.
    const glm::vec3 button =
        static_cast<engine::RectTransform&>(engine::GameObject::Find("btn-burst")->transform()).WorldCenter();
    glm::vec3 mean(0.0f);
    for (const auto& p : renderer->particles) {
        mean += p.position;
    }
    mean /= static_cast<float>(renderer->particles.size());
    EXPECT_LT(glm::length(glm::vec2(mean - button)), 1.0f);
    StepSeconds(1.5);
    EXPECT_EQ(system->particleCount(), 0); // a one-shot: nothing lingers
    EXPECT_TRUE(renderer->particles.empty());
}

TEST_F(AnimDemoSceneTest, EachSoundButtonPlaysAClipThatExists) {
    for (std::string_view name : AnimDemoScene::SOUNDS) {
        SCOPED_TRACE(name);
        EXPECT_NE(engine::AudioClipLibrary::Get(name), nullptr);
        Tap("sound-" + std::string(name));
        EXPECT_TRUE(HasLog("[DemoAnim] sound " + std::string(name)));
    }
    EXPECT_THAT(ErrorLines(), testing::IsEmpty());
}

} // namespace
