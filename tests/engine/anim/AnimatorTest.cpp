/*
 * Runs an Animator on small controllers written as JSON in the tests, and checks the state it
 * reaches and the values its clips write into the objects. SetController asks a reader installed
 * by the fixture, which looks the path up in the files map, so a test must put its JSON there
 * first. Triggers and integers then choose transitions, and the frames stepped move the clip's
 * time on. Expected values come from counting frames of 0.125 s. The reader and the controller
 * cache are static, so the fixture resets them around each test.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <map>
#include <string>

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;

// A popup: "Open" scales the panel child up, "Close" scales it down and then hides it; "Level" picks a
// look state from any state.
constexpr const char* POPUP = R"({
  "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"},
                 {"name": "Level", "type": "int", "default": 0}],
  "entry": "Idle",
  "states": [
    {"name": "Idle"},
    {"name": "Opening", "clip": {"tracks": [
      {"path": "Panel", "property": "localScale", "keys": [[0, [0, 0, 1]], [0.5, [1, 1, 1]]]},
      {"path": "Panel", "property": "active", "keys": [[0, true]]}]}},
    {"name": "Closing", "clip": {"duration": 0.25, "tracks": [
      {"path": "Panel", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.25, [0, 0, 1]]]}]}},
    {"name": "Closed", "clip": {"tracks": [{"path": "Panel", "property": "active", "keys": [[0, false]]}]}},
    {"name": "Big", "clip": {"tracks": [{"property": "localScale", "keys": [[0, [3, 3, 3]]]}]}}
  ],
  "transitions": [
    {"from": "*", "to": "Big", "conditions": [{"parameter": "Level", "mode": "greater", "value": 2}]},
    {"from": "Idle", "to": "Opening", "conditions": [{"parameter": "Open"}]},
    {"from": "Opening", "to": "Closing", "conditions": [{"parameter": "Close"}]},
    {"from": "Closing", "to": "Closed", "exitTime": 1.0}
  ]
})";

class AnimatorTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Several tests reuse a path such as "anim/Blink" with different JSON, so a cached
        // controller from an earlier test would hide the new text.
        AnimatorController::ClearCache();
        // The reader looks into files at the time of the load, so entries added later in a test
        // are found. A path not in the map gives nullopt, which stands for a missing file.
        engine::AnimatorControllerSource::SetReader(
            [this](const std::string& path) -> std::optional<std::string> {
                auto it = files.find(path);
                return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
            });
        files["anim/Popup"] = POPUP;
        // An eighth of a second is exact in binary, so sums of frames land exactly on key times
        // such as 0.25 and 0.5.
        dt = 0.125f;
        LoadScene([](engine::Scene&) {});
        root = GameObject::Create("Window");
        // The name matters: tracks with the path "Panel" are resolved from the animator's object
        // to this child, while tracks without a path act on the root.
        panel = GameObject::Create("Panel", &root->transform());
        animator = root->AddComponent<Animator>();
    }
    void TearDown() override {
        // The reader holds a pointer to this fixture, so it has to be removed before the fixture
        // and its files map are gone.
        engine::AnimatorControllerSource::SetReader(nullptr);
        AnimatorController::ClearCache();
        TestWorld::TearDown();
    }
    float PanelScale() const { return panel->transform().localScale().x; }

    std::map<std::string, std::string> files;
    // These point to objects created in the loaded scene; the fixture does not delete them.
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerMovesToItsStateAndTheClipPlaysFrameByFrame) {
    ASSERT_TRUE(animator->SetController("anim/Popup"));
    Step(2);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("Open");
    // The frame that takes the transition already advances the new clip, so two frames are 0.25 s,
    // half of the 0.5 s from scale 0 to 1.
    Step(2);
    EXPECT_EQ(animator->currentState(), "Opening");
    EXPECT_FLOAT_EQ(PanelScale(), 0.5f);
    Step(4);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f) << "a clip holds its last key";
}

TEST_F(AnimatorTest, UpdateAdvancesAtOnceInTheFrameTheTriggerIsSet) {
    ASSERT_TRUE(animator->SetController("anim/Popup"));
    Step(1);
    animator->SetTrigger("Open");
    // A direct call, with no engine frame between: the transition is taken and the new clip moved
    // on by 0.25 s within the one Update.
    animator->Update(0.25f);
    EXPECT_EQ(animator->currentState(), "Opening");
    EXPECT_FLOAT_EQ(PanelScale(), 0.5f);
}

// Sets a trigger in Update and reads the panel in LateUpdate of the same frame.
struct Driver : engine::Component {
    Animator* animator = nullptr;
    GameObject* panel = nullptr;
    std::vector<float> lateScales;
    void Update() override {
        // One recorded scale means that the first frame is over, so the trigger is set in the
        // second frame.
        if (lateScales.size() == 1) {
            animator->SetTrigger("Open");
        }
    }
    void LateUpdate() override { lateScales.push_back(panel->transform().localScale().x); }
};

TEST_F(AnimatorTest, AnimatorsRunAfterUpdateAndBeforeLateUpdate) {
    ASSERT_TRUE(animator->SetController("anim/Popup"));
    auto* driver = root->AddComponent<Driver>();
    driver->animator = animator;
    driver->panel = panel;
    Step(3);
    ASSERT_EQ(driver->lateScales.size(), 3u);
    // The second frame shows 0.125 / 0.5 = 0.25. An animator running before Update or after
    // LateUpdate would leave this entry without the first step of the clip.
    EXPECT_FLOAT_EQ(driver->lateScales[1], 0.25f) << "the trigger set in Update is played in that frame";
    EXPECT_FLOAT_EQ(driver->lateScales[2], 0.5f);
}

TEST_F(AnimatorTest, ExitTimeTransitionsFollowTheClipsEndAndTracksSwitchObjects) {
    ASSERT_TRUE(animator->SetController("anim/Popup"));
    animator->SetTrigger("Open");
    // Five frames are 0.625 s, past the 0.5 s clip, so the panel is at full scale before it is
    // told to close.
    Step(5);
    animator->SetTrigger("Close");
    Step(1);
    EXPECT_EQ(animator->currentState(), "Closing");
    // One frame is half of the 0.25 s closing clip, so the scale has gone from 1 to 0.5.
    EXPECT_FLOAT_EQ(PanelScale(), 0.5f);
    // The first of these frames reaches the clip's end at 0.25 s. Transitions are tested before
    // time moves on, so the exit time of 1.0 is acted on in the second.
    Step(2);
    EXPECT_EQ(animator->currentState(), "Closed");
    EXPECT_FALSE(panel->activeSelf());
    animator->SetTrigger("Open"); // no transition leaves "Closed" on Open: the trigger waits
    Step(3);
    EXPECT_EQ(animator->currentState(), "Closed");
    animator->Play("Idle");
    Step(1);
    EXPECT_EQ(animator->currentState(), "Opening") << "the waiting trigger fires from Idle";
    // Opening has an "active" track with a key at 0, which undoes what Closed did. Without that
    // track the panel would scale up while hidden.
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    ASSERT_TRUE(animator->SetController("anim/Popup"));
    animator->SetTrigger("Open");
    // No frame runs between the two calls, so the trigger is still pending and has not yet been
    // used up by a transition.
    animator->ResetTrigger("Open");
    Step(3);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, AnIntegerSelectsAStateFromAnyStateOnceAndIsKept) {
    ASSERT_TRUE(animator->SetController("anim/Popup"));
    // The condition is "greater" than 2, so 2 itself must not pass and 3 is the smallest value
    // that does.
    animator->SetInteger("Level", 2);
    Step(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetInteger("Level", 3);
    Step(1);
    EXPECT_EQ(animator->currentState(), "Big");
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 3.0f);
    // Level stays 3, so the any-state condition keeps holding. Entering Big anew in every frame
    // would restart its time, and the time would stop growing.
    const float timeInBig = animator->stateTime();
    Step(2);
    EXPECT_GT(animator->stateTime(), timeInBig) << "an any-state transition does not re-enter its own target";
}

// Once a clip has played to its end and written its last pose, code may set those properties itself (a
// piece shrinking away); a state entered again writes its pose again.
TEST_F(AnimatorTest, AnEndedClipLeavesItsPropertiesToCode) {
    ASSERT_TRUE(animator->SetController("anim/Popup"));
    animator->SetInteger("Level", 3);
    // The clip in Big has a single key at 0, so this one frame both writes its pose and ends it.
    Step(1);
    ASSERT_FLOAT_EQ(root->transform().localScale().x, 3.0f);
    root->transform().SetLocalScale(glm::vec3(1.5f));
    Step(3);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.5f);
    // Big is already the current state, yet Play enters it again, which is why the clip writes 3
    // over the 1.5 set by code.
    animator->Play("Big");
    Step(1);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 3.0f);
}

TEST_F(AnimatorTest, DisablingResetsParametersAndTheEntryStatePlaysAgain) {
    ASSERT_TRUE(animator->SetController("anim/Popup"));
    animator->SetInteger("Level", 5);
    Step(1);
    ASSERT_EQ(animator->currentState(), "Big");
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(animator->GetInteger("Level"), 0);
    // If Level were still 5, the any-state transition would lead straight back to Big in this
    // frame.
    Step(1);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesAreWarnedOnceAndChangeNothing) {
    ASSERT_TRUE(animator->SetController("anim/Popup"));
    animator->SetTrigger("show");
    animator->SetTrigger("show");
    animator->Play("Nowhere");
    Step(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    // Two calls with the same unknown name give one line, so a call repeated every frame does not
    // flood the log. The quotes in the pattern match the name as a whole.
    EXPECT_EQ(CountLogsContaining("\"show\""), 1);
    EXPECT_EQ(CountLogsContaining("Nowhere"), 1);
    // Reading an unknown integer gives 0, the same as a parameter whose value is 0.
    EXPECT_EQ(animator->GetInteger("missing"), 0);
}

TEST_F(AnimatorTest, WithoutAControllerEverythingIsIgnoredQuietly) {
    animator->SetTrigger("show");
    animator->SetInteger("Level", 2);
    animator->Update(0.1f);
    Step(2);
    // Not even a warning is expected here, unlike an unknown name on an animator that has a
    // controller.
    EXPECT_TRUE(logs().empty());
    EXPECT_EQ(animator->currentState(), "");
}

TEST_F(AnimatorTest, TracksOnMissingChildrenOrUnknownPropertiesAreReportedAndSkipped) {
    files["anim/Broken"] = R"({"states": [{"name": "A", "clip": {"tracks": [
        {"path": "Nope", "property": "localScale", "keys": [[0, [2, 2, 2]]]},
        {"property": "glow", "keys": [[0, 1]]},
        {"property": "localPosition", "keys": [[0, 5]]},
        {"property": "localScale", "keys": [[0, [2, 2, 2]]]}]}}]})";
    // Loading succeeds although three tracks cannot be used: the missing child and the unfit
    // properties are only found when the tracks are bound to this object.
    ASSERT_TRUE(animator->SetController("anim/Broken"));
    Step(3);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 2.0f) << "the good track still plays";
    const auto errors = ErrorLines();
    // There are three faulty tracks and three frames, yet three errors in all: a track is reported
    // once and not again in each frame. They come in the order of the tracks.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Nope"), std::string::npos);
    EXPECT_NE(errors[1].find("glow"), std::string::npos);
    EXPECT_NE(errors[2].find("vec3"), std::string::npos);
}

TEST_F(AnimatorTest, PropertiesRegisteredByOtherSystemsAreBoundByName) {
    // The start value lies outside the clip's range of 0 to 1, so a property that was never
    // written cannot pass for a faded one.
    float alpha = -1;
    engine::PropertyRegistry::Register(
        "testAlpha", engine::EPropertyKind::Float,
        [&](GameObject&, const engine::PropertyValue& v) { alpha = v.number.x; });
    files["anim/Fade"] = R"({"parameters": [{"name": "FadeIn", "type": "trigger"}],
      "states": [{"name": "Off"},
                 {"name": "In", "clip": {"tracks": [{"property": "testAlpha", "keys": [[0, 0], [1, 1]]}]}}],
      "transitions": [{"from": "Off", "to": "In", "conditions": [{"parameter": "FadeIn"}]}]})";
    ASSERT_TRUE(animator->SetController("anim/Fade"));
    animator->SetTrigger("FadeIn");
    Step(4);
    // Four frames are 0.5 s of a clip that runs from 0 to 1 over one second.
    EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST_F(AnimatorTest, StepTracksAndLoopingClips) {
    std::string look;
    engine::PropertyRegistry::Register("testSprite", engine::EPropertyKind::Text,
                                       [&](GameObject&, const engine::PropertyValue& v) { look = v.text; });
    files["anim/Blink"] = R"({"states": [{"name": "Blink", "clip": {"duration": 0.5, "loop": true, "tracks": [
        {"property": "testSprite", "keys": [[0, "on"], [0.25, "off"]]},
        {"property": "localPosition", "interpolation": "step", "keys": [[0, [0, 0, 0]], [0.25, [0, 1, 0]]]}]}}]})";
    ASSERT_TRUE(animator->SetController("anim/Blink"));
    Step(1);
    EXPECT_EQ(look, "on");
    Step(1);
    // The second frame lands exactly on the key at 0.25 s, and a key counts from its own time on.
    // Text cannot be blended, so the value switches from one key to the next.
    EXPECT_EQ(look, "off");
    EXPECT_FLOAT_EQ(root->transform().localPosition().y, 1.0f);
    Step(2); // 0.5 s: the loop starts again
    EXPECT_EQ(look, "on");
    EXPECT_FLOAT_EQ(root->transform().localPosition().y, 0.0f);
}

TEST_F(AnimatorTest, AClipTimeBeyondTheFloatRangeHoldsTheFirstKey) {
    // The largest speed a controller may give, times a huge speed set by code: after a few frames the state
    // time is infinite and a looping clip's time is NaN, which must not send the key search past the last
    // key.
    files["anim/Fast"] = R"({"states": [{"name": "Spin", "speed": 1e6, "clip": {"duration": 0.5,
        "loop": true, "tracks": [{"property": "localPosition", "keys": [[0, [0, 5, 0]], [0.25, [0, 1, 0]]]}]}}]})";
    ASSERT_TRUE(animator->SetController("anim/Fast"));
    // Just under the largest float, so the value itself is finite and the overflow comes from
    // multiplying it by the state's speed and the frame time.
    animator->speed = 3.4e38f;
    Step(16);
    EXPECT_FLOAT_EQ(root->transform().localPosition().y, 5.0f);
}

// An animator whose clip has ended rests until something changes: its state time still counts every frame,
// a transition waiting for an exit time past the clip's end still fires, and a parameter change wakes it.
TEST_F(AnimatorTest, AFinishedAnimatorKeepsItsTimeAndWakesForChanges) {
    files["anim/Blink"] = R"({
      "parameters": [{"name": "Mood", "type": "int", "default": 0}],
      "entry": "Shut",
      "states": [
        {"name": "Shut", "clip": {"tracks": [{"property": "localScale", "keys": [[0, [1, 1, 1]], [0.25, [2, 2, 2]]]}]}},
        {"name": "Open", "clip": {"tracks": [{"property": "localScale", "keys": [[0, [5, 5, 5]]]}]}}
      ],
      "transitions": [
        {"from": "Shut", "to": "Open", "exitTime": 3.0},
        {"from": "Open", "to": "Shut", "conditions": [{"parameter": "Mood", "mode": "equals", "value": 1}]}
      ]
    })";
    ASSERT_TRUE(animator->SetController("anim/Blink"));
    // The clip gives no duration, so its last key at 0.25 s sets the length, and an exit time of
    // 3.0 clip lengths is 0.75 s.
    Step(6); // the clip ended after two frames; the exit time (0.75 s) is reached at the sixth
    EXPECT_EQ(animator->currentState(), "Shut");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.75f);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 2.0f);
    Step(1);
    ASSERT_EQ(animator->currentState(), "Open");
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 5.0f);
    const float entered = animator->stateTime();
    // Eight frames of 0.125 s make the one second added below.
    Step(8);
    EXPECT_FLOAT_EQ(animator->stateTime(), entered + 1.0f) << "a resting animator's time counts on";
    // This clip has only a key at 0 and so no length to divide by; its normalized time counts as
    // finished, which is 1.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
    animator->SetInteger("Mood", 2); // wakes it, but no condition holds
    Step(1);
    // Eight resting frames and one awake frame make 1.125 s. Adding the rested time again on
    // waking would give more.
    EXPECT_FLOAT_EQ(animator->stateTime(), entered + 1.125f) << "the wake does not count a frame twice";
    root->transform().SetLocalScale(glm::vec3(7.0f));
    // Mood is 2 and was dealt with a frame ago, so these frames must not write the clip's scale of
    // 5 over the 7.
    Step(2);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 7.0f) << "the ended clip leaves the scale to code";
    animator->SetInteger("Mood", 1);
    Step(1);
    EXPECT_EQ(animator->currentState(), "Shut");
    // One frame into the 0.25 s clip is half way from scale 1 to 2. The time spent in Open must
    // not carry over, or the clip would start at its end.
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.5f)
        << "the new state's clip plays from its first frame";
}

// One faulty controller. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct BadController {
    const char* name;
    const char* json;
    const char* problem; // a fragment the message must contain
};

// AnimatorTest already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class AnimatorBadData : public AnimatorTest, public ::testing::WithParamInterface<BadController> {};

TEST_P(AnimatorBadData, IsReportedWithItsPathAndTheAnimatorDoesNothing) {
    const BadController& c = GetParam();
    // A case without JSON text adds no entry, so the reader reports the path as absent and the
    // missing file goes through the same checks as faulty data.
    if (*c.json != '\0') {
        files["anim/Bad"] = c.json;
    }
    EXPECT_FALSE(animator->SetController("anim/Bad"));
    EXPECT_EQ(animator->controller(), nullptr);
    const auto errors = ErrorLines();
    // One fault gives one message, which must name both the file and the place or reason, so that
    // the author of the data can find it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("anim/Bad"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
    animator->SetTrigger("Open");
    Step(2);
    // The refused controller leaves the animator as if it had none: the trigger is ignored and the
    // scale keeps its initial 1.
    EXPECT_EQ(root->transform().localScale(), glm::vec3(1.0f));
}

// Indices in the messages count from 0, so keys[1] is the second key. The number cases cover
// different limits: 1e39 does not fit a float, while 1e12 does and is still refused as a key time.
// The default 4294967296 is 2 to the power of 32, which would wrap to 0 if it were cut down to 32
// bits instead of being refused.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorBadData,
    ::testing::Values(
        BadController{"Missing", "", "no such controller"},
        BadController{"NotJson", "{\"states\": [", "not valid JSON"},
        BadController{"NoStates", R"({"states": []})", "at least one state"},
        BadController{"UnknownEntry", R"({"entry": "X", "states": [{"name": "A"}]})",
                      "entry: no state named \"X\""},
        BadController{"UnknownParameter",
                      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
                          "conditions": [{"parameter": "Open"}]}]})",
                      "transitions[0].conditions[0].parameter: no parameter named \"Open\""},
        BadController{"TransitionWithoutCondition",
                      R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A"}]})",
                      "transitions[0]: a transition needs a condition"},
        BadController{"MixedKeys",
                      R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "localScale",
                          "keys": [[0, [1, 1, 1]], [1, 2]]}]}}]})",
                      "states[0].clip.tracks[0].keys[1]: a float value in a track of vec3 values"},
        BadController{"SpeedBeyondFloat", R"({"states": [{"name": "A", "speed": 1e39}]})",
                      "states[0].speed: 1e+39 is outside"},
        BadController{"KeyTimeBeyondFloat",
                      R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "localScale",
                          "keys": [[0, [1, 1, 1]], [1e308, [2, 2, 2]]]}]}}]})",
                      "keys[1][0]: 1e+308 is outside"},
        BadController{"KeysGoingBack",
                      R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "localScale",
                          "keys": [[1, [1, 1, 1]], [0.5, [2, 2, 2]]]}]}}]})",
                      "must not go back"},
        BadController{"IntTestedAsTrigger",
                      R"({"parameters": [{"name": "Level", "type": "int"}], "states": [{"name": "A"}],
                          "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "Level"
                          , "mode": "if"}]}]})",
                      "does not apply to parameter \"Level\""},
        BadController{"HugeDuration",
                      R"({"states": [{"name": "A", "clip": {"duration": 1e300, "tracks": []}}]})",
                      "states[0].clip.duration: 1e+300 is outside -1000000 to 1000000"},
        BadController{"HugeKeyTime",
                      R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "localScale",
                          "keys": [[0, [1, 1, 1]], [1e12, [2, 2, 2]]]}]}}]})",
                      "keys[1][0]: 1000000000000.0 is outside"},
        BadController{"DefaultBeyondAnInt",
                      R"({"parameters": [{"name": "Level", "type": "int", "default": 4294967296}],
                          "states": [{"name": "A"}]})",
                      "default: 4294967296 is outside -2147483648 to 2147483647"}),
    [](const ::testing::TestParamInfo<BadController>& p) { return p.param.name; });

} // namespace
