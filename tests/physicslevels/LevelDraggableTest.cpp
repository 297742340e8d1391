// The drag tool through the real input path: presses that grab and presses that do not, the pull, the line
// and the hand, and the release.
#include "LevelsWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "physicslevels/LevelDraggable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace levels_test {
namespace drag_test {

// Sets up one level with a grabbable ball at (-2, 0), an untagged body at (2, 0) and an untagged
// trigger at (0, 4). The goal stands at x = 40, out of the way, so no drag can win the level by
// accident.
class DragTool : public LevelsWorld {
protected:
    // The base set-up has to come first and the level has to be written before Boot, which reads
    // the pack. The tool is looked up last, since it exists only once the scene is loaded.
    void SetUp() override {
        LevelsWorld::SetUp();
        WriteLevel("00", LevelJson("T", "Eat",
                                   {Trigger("Goal", {40, 0}, {1, 1}, {{{"type", "LevelClearTriggerCount"}}}),
                                    Body("Ball", {-2, 0}, "Item"), Body("Rock", {2, 0}, "Untagged"),
                                    Trigger("Zone", {0, 4}, {2, 2}, {})}));
        Boot(0);
        tool = Find("DragTool")->GetComponent<physicslevels::LevelDraggable>();
    }
    // Turns a world point into screen pixels, because injected input is in pixels, then runs one
    // frame so that the tool sees the press.
    void Press(glm::vec2 world) {
        engine::Input::InjectPointerDown(Screen(world));
        Step();
    }
    void Release(glm::vec2 world) {
        engine::Input::InjectPointerUp(Screen(world));
        Step();
    }
    bool HandShown() const { return tool->Hand->activeSelf(); }

    // The tool belongs to the scene and not to the level, so this pointer stays valid across a
    // restart.
    physicslevels::LevelDraggable* tool = nullptr;
};

// One press that must not grab, given in world units.
struct PressCase {
    const char* name;
    glm::vec2 at;
};

class NoGrab : public DragTool, public ::testing::WithParamInterface<PressCase> {};

// The three points cover nothing at all, a solid body without the item tag and a trigger without
// it. The missing "Ball" log shows that the tool did not pick the ball from a distance.
TEST_P(NoGrab, APressThatHitsNoItemStartsNoDragAndPlaysNoSound) {
    Press(GetParam().at);
    EXPECT_FALSE(tool->isDragging);
    EXPECT_EQ(tool->obj.Get(), nullptr);
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(Manager().ClickAudio->isPlaying());
    EXPECT_FALSE(HasLog("Ball"));
}

INSTANTIATE_TEST_SUITE_P(LevelDraggable, NoGrab,
                         ::testing::Values(PressCase{"EmptySpace", {0, -2}},
                                           PressCase{"UntaggedBody", {2, 0}},
                                           PressCase{"UntaggedTrigger", {0, 4}}),
                         [](const auto& c) { return std::string(c.param.name); });

// The line object hangs under the grabbed ball, so it moves and is destroyed together with it.
TEST_F(DragTool, APressOnAnItemGrabsItWithTheSoundTheLineAndTheHand) {
    Press({-2, 0});
    ASSERT_TRUE(tool->isDragging);
    EXPECT_TRUE(HasLog("Ball"));
    EXPECT_TRUE(Manager().ClickAudio->isPlaying());
    engine::GameObject* ball = InLevel("Ball");
    EXPECT_EQ(tool->rb.Get(), ball->GetComponent<engine::Rigidbody2D>());
    ASSERT_NE(tool->obj.Get(), nullptr);
    EXPECT_EQ(tool->obj->name(), "Lin");
    EXPECT_EQ(tool->obj->transform().parent(), &ball->transform());
    EXPECT_FLOAT_EQ(tool->DragLine->style.startWidth, 0.2f);
    EXPECT_FLOAT_EQ(tool->DragLine->style.endWidth, 0.2f);
    EXPECT_TRUE(HandShown());
    // A z of -5 lies between the camera at -10 and the level at 0.
    EXPECT_FLOAT_EQ(tool->Hand->transform().position().z, -5.0f);
}

// Three seconds give the pull time to settle. The ball is moved by physics and gets a tolerance of
// 0.3, while the finger's end of the line and the hand are placed directly and must match to
// 0.001.
TEST_F(DragTool, AHeldDragPullsTheItemTowardsTheFingerAndTheLineJoinsThem) {
    Press({-2, 0});
    engine::Input::InjectPointerMove(Screen({2, 3}));
    StepSeconds(3.0);
    const glm::vec3 ball = InLevel("Ball")->transform().position();
    EXPECT_NEAR(ball.x, 2.0f, 0.3f);
    EXPECT_NEAR(ball.y, 3.0f, 0.3f);
    ASSERT_NE(tool->DragLine.Get(), nullptr);
    EXPECT_NEAR(tool->DragLine->points[0].x, ball.x, 0.1f);
    EXPECT_FLOAT_EQ(tool->DragLine->points[0].z, -5.0f);
    EXPECT_NEAR(tool->DragLine->points[1].x, 2.0f, 1e-3f);
    EXPECT_NEAR(tool->DragLine->points[1].y, 3.0f, 1e-3f);
    EXPECT_NEAR(tool->Hand->transform().position().x, 2.0f, 1e-3f);
}

// grab chooses between a press on the ball and one on empty space.
struct ReleaseCase {
    const char* name;
    bool grab;
};

class Releasing : public DragTool, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Releasing, AReleaseTakesTheLineAndTheHandAwayWhetherOrNotADragWasOn) {
    Press(GetParam().grab ? glm::vec2{-2, 0} : glm::vec2{0, -2});
    // The reference reads null once its object is destroyed, so it can be checked after the
    // release. Without a drag it is null from the start.
    engine::Ref<engine::GameObject> line = tool->obj;
    tool->Hand->SetActive(true); // shown by anything: the release hides it all the same
    Release({0, 0});
    // One more frame lets the removal of the line take effect before it is looked for.
    Step();
    EXPECT_FALSE(tool->isDragging);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(line.Get(), nullptr);
    EXPECT_EQ(InLevel("Ball/Lin"), nullptr);
    // The item is free again: no more pull.
    const glm::vec3 before = InLevel("Ball")->transform().position();
    StepSeconds(0.5);
    // A tool still pulling would draw the ball from x = -2 towards the release point at 0; the
    // small tolerance leaves room for speed left over from the grab.
    EXPECT_NEAR(glm::length(InLevel("Ball")->transform().position() - before), 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(LevelDraggable, Releasing,
                         ::testing::Values(ReleaseCase{"AfterADrag", true},
                                           ReleaseCase{"WithoutADrag", false}),
                         [](const auto& c) { return std::string(c.param.name); });

// The restart destroys the held ball and the line under it while the finger is still down. The
// following moves must not touch the lost objects, nor grab the new ball without a new press, so
// that ball stays at x = -2.
TEST_F(DragTool, ARestartWhileHoldingAnItemLeavesTheToolSafe) {
    Press({-2, 0});
    Manager().Restart();
    engine::Input::InjectPointerMove(Screen({1, 1}));
    Step(5);
    Release({1, 1});
    EXPECT_FALSE(tool->isDragging);
    EXPECT_FLOAT_EQ(InLevel("Ball")->transform().position().x, -2.0f);
}

} // namespace drag_test
} // namespace levels_test
