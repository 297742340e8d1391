// Script: a whole script is validated before a run; every error names the step and what is wrong.
#include "app/Script.h"
#include "support/BlockedPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using app::EScriptAction;
using app::Script;
using app::ScriptError;
using testing::HasSubstr;

// Puts one step for each action other than drag into a single array, which has a test of its own.
// Parsing is all or nothing here: a step the parser refused would throw out of Parse and fail the
// test, so the twelve steps coming back also covers the down, key, keyup and dump steps that are
// not looked at singly below.
TEST(Script, ReadsEveryActionWithItsTiming) {
    const Script script = Script::Parse(R"([
        {"frame": 0, "click": "Canvas/PlayButton"},
        {"at": 0.5, "tap": [540, 960]},
        {"frame": 2, "down": [0, 0]},
        {"frame": 3, "move": [1080, 1920]},
        {"frame": 4, "up": [10.5, 20]},
        {"frame": 5, "key": "Space"},
        {"frame": 6, "keydown": "LeftShift"},
        {"frame": 7, "keyup": "LeftShift"},
        {"frame": 8, "host": {"object": "ShowADManager", "method": "RewardCallBack", "arg": "ok"}},
        {"frame": 9, "host": {"object": "ShowADManager", "method": "RewardCallBack"}},
        {"at": 2, "dump": true},
        {"at": 3, "quit": true}
    ])");
    // Steps are read back by position, so s[n] is the n-th object of the array above, counted from
    // 0.
    const auto& s = script.steps();
    // Must be an ASSERT: the lines below index up to s[11], which would read past the end of a
    // shorter list.
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s[0].action, EScriptAction::Click);
    EXPECT_EQ(s[0].target, "Canvas/PlayButton");
    EXPECT_EQ(s[0].frame, 0);
    // A step carries one timing only. The one it does not give tests as false, here "at" and in
    // the next step "frame", so frame 0 remains a real time and is not taken for a missing one.
    EXPECT_FALSE(s[0].at);
    EXPECT_EQ(s[1].action, EScriptAction::Tap);
    EXPECT_EQ(s[1].at, 0.5);
    EXPECT_FALSE(s[1].frame);
    EXPECT_EQ(s[1].point, glm::vec2(540, 960));
    // The far corner of the 1080 x 1920 screen is still a valid point; the bad scripts below start
    // one past it, at 1081 and 1921.
    EXPECT_EQ(s[3].point, glm::vec2(1080, 1920));
    EXPECT_EQ(s[4].action, EScriptAction::Up);
    EXPECT_EQ(s[4].point, glm::vec2(10.5f, 20));
    EXPECT_EQ(s[6].action, EScriptAction::KeyDown);
    EXPECT_EQ(s[6].target, "LeftShift");
    EXPECT_EQ(s[8].message.objectName, "ShowADManager");
    EXPECT_EQ(s[8].message.method, "RewardCallBack");
    EXPECT_EQ(s[8].message.arg, "ok");
    // Leaving out "arg" is allowed and reads as an empty string, whereas a host step without
    // "method" is refused.
    EXPECT_EQ(s[9].message.arg, "");
    EXPECT_EQ(s[11].action, EScriptAction::Quit);
    // The index counts from 0 and equals the place in the array, the same numbering the error
    // messages use: "script step 1" is the second step.
    EXPECT_EQ(s[11].index, 11u);
    EXPECT_TRUE(script.HasQuit());
    // The argument is the length of a frame in seconds, which puts both kinds of timing on one
    // scale. The latest frame step falls at 9 * 0.1 = 0.9 s, so the quit at 3 s decides the
    // result.
    EXPECT_DOUBLE_EQ(script.LastStepSeconds(0.1), 3.0);
}

// One drag step and what it must parse to. An end given as an object has its target set and a
// default point; an end given as [x, y] has an empty target and its point set.
struct GoodDrag {
    const char* text;
    app::ScriptPointerEnd from;
    app::ScriptPointerEnd to;
    int frames;
};

// Covers object to object, point to object and object to point, with both timings. The last case
// puts "frames" ahead of "frame" and "drag", so the order of the fields must not matter.
TEST(Script, ReadsADragBetweenObjectsAndPoints) {
    const std::vector<GoodDrag> cases = {
        {R"({"frame": 3, "drag": ["slot-0", "Block-4-2"]})", {"slot-0", {}}, {"Block-4-2", {}}, 10},
        {R"({"at": 1, "drag": [[10, 20.5], "Canvas/Board/Cell"], "frames": 3})",
         {"", {10, 20.5f}},
         {"Canvas/Board/Cell", {}},
         3},
        {R"({"frames": 1, "frame": 0, "drag": ["A", [1080, 1920]]})", {"A", {}}, {"", {1080, 1920}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Parse takes only an array of steps, so the single object is wrapped in brackets.
        const Script script = Script::Parse(std::string("[") + c.text + "]");
        ASSERT_EQ(script.steps().size(), 1u);
        const app::ScriptStep& step = script.steps()[0];
        EXPECT_EQ(step.action, EScriptAction::Drag);
        EXPECT_EQ(step.from.target, c.from.target);
        EXPECT_EQ(step.from.point, c.from.point);
        EXPECT_EQ(step.to.target, c.to.target);
        EXPECT_EQ(step.to.point, c.to.point);
        // The first case gives no "frames" and expects 10, the default number of moves.
        EXPECT_EQ(step.dragFrames, c.frames);
    }
}

// Guards the length against being taken from the due times alone, which would give 2.05 s and end
// before the held-back quit has run.
TEST(Script, TheRunLengthCoversTheStepsADragHoldsBack) {
    // The quit falls due during the drag and so runs only after the drag's 12 frames.
    const Script script = Script::Parse(R"([{"at": 2, "drag": ["A", "B"], "frames": 10},
                                            {"at": 2.05, "quit": true}])");
    // Ten moves plus a frame for the press and one for the release make 12 frames, so the bound is
    // 2.0 + 1.2 = 3.2 s. It is a lower bound: a longer estimate also passes.
    EXPECT_GE(script.LastStepSeconds(0.1), 2.0 + 12 * 0.1);
}

// No steps is valid, unlike empty text, which is refused as bad JSON in the table below.
TEST(Script, AnEmptyArrayIsAScriptWithoutSteps) {
    const Script script = Script::Parse("[]");
    EXPECT_TRUE(script.steps().empty());
    EXPECT_FALSE(script.HasQuit());
}

// A script that must be refused, with a part of the error it must give. The message is matched as
// a substring, so a row can stop before details it does not want to fix.
struct BadScript {
    const char* text;
    const char* message;
};

// The rows sit on both sides of each kind of check. For large numbers, 1e400 does not fit a double
// and fails as JSON, while 1e308 does fit and has to be caught by the range of "at". Likewise
// 18446744073709551615 is beyond a signed 64-bit integer and must be refused, not wrapped to -1.
// Where "frames" appears without "frame", it must not count as the step's timing.
TEST(Script, RejectsABadScriptNamingTheStepAndTheFault) {
    const std::vector<BadScript> cases = {
        {R"([{"at": 0, "tap": [1, 1]}, {"at": 1, "jump": true}])", "script step 1: unknown action 'jump'"},
        {R"([{"tap": [1, 1]}])", "script step 0: needs \"at\" (game seconds) or \"frame\""},
        {R"([{"at": 1, "frame": 2, "quit": true}])", "script step 0: has both \"at\" and \"frame\""},
        {R"([{"at": -1, "quit": true}])",
         "script step 0: \"at\" must be a number of seconds from 0 to 10000000, got -1"},
        {R"([{"at": 1e308, "quit": true}])", "script step 0: \"at\" must be a number of seconds from 0 to"},
        {R"([{"at": 1e300, "quit": true}])", "script step 0: \"at\" must be a number of seconds from 0 to"},
        {R"([{"at": 10000000.5, "quit": true}])", "script step 0: \"at\" must be a number of seconds from 0"},
        {R"([{"at": NaN, "quit": true}])", "script: not valid JSON"},
        {R"([{"frame": 9223372036854775807, "quit": true}])",
         "script step 0: \"frame\" must be a whole number from 0 to 1000000000, got 9223372036854775807"},
        {R"([{"frame": 18446744073709551615, "quit": true}])",
         "script step 0: \"frame\" must be a whole number"},
        {R"([{"frame": 1e18, "quit": true}])", "script step 0: \"frame\" must be a whole number from 0"},
        {R"([{"frame": 1000000001, "quit": true}])", "script step 0: \"frame\" must be a whole number"},
        {R"([{"at": "1", "quit": true}])", "script step 0: \"at\" must be a number"},
        {R"([{"frame": 1.5, "quit": true}])",
         "script step 0: \"frame\" must be a whole number from 0 to 1000000000, got 1.5"},
        {R"([{"frame": -3, "quit": true}])",
         "script step 0: \"frame\" must be a whole number from 0 to 1000000000, got -3"},
        {R"([{"frame": 1}])", "script step 0: has no action"},
        {R"([{"frame": 1, "tap": [1, 1], "key": "Space"}])",
         "script step 0: has two actions, 'tap' and 'key'"},
        {R"([{"frame": 1, "tap": [1]}])", "script step 0: 'tap' must be [x, y] with two numbers, got [1]"},
        {R"([{"frame": 1, "move": ["1", 2]}])", "script step 0: 'move' must be [x, y] with two numbers"},
        {R"([{"frame": 1, "down": [1081, 5]}])",
         "script step 0: 'down' point [1081,5] lies outside the 1080 x 1920"},
        {R"([{"frame": 1, "up": [5, -1]}])", "script step 0: 'up' point [5,-1] lies outside"},
        {R"([{"frame": 1, "key": 32}])", "script step 0: 'key' must be a key name"},
        {R"([{"frame": 1, "keydown": "Spcae"}])", "script step 0: unknown key 'Spcae'"},
        {R"([{"frame": 1, "click": ""}])", "script step 0: 'click' must be an object name or slash path"},
        {R"([{"frame": 1, "click": 3}])", "script step 0: 'click' must be an object name"},
        {R"([{"frame": 1, "host": "RewardCallBack"}])", "script step 0: 'host' must be an object"},
        {R"([{"frame": 1, "host": {"object": "A"}}])", "script step 0: 'host' needs a non-empty \"method\""},
        {R"([{"frame": 1, "host": {"object": "A", "method": "M", "args": ""}}])",
         "script step 0: 'host' has unknown field 'args'"},
        {R"([{"frame": 1, "host": {"object": "A", "method": 3}}])",
         "script step 0: 'host' field 'method' must be a string"},
        {R"([{"frame": 1, "dump": false}])", "script step 0: 'dump' must be true, got false"},
        {R"([{"frame": 1, "quit": 1}])", "script step 0: 'quit' must be true, got 1"},
        {R"([{"frame": 0, "quit": true}, 7])", "script step 1: must be an object"},
        {R"([{"frame": 0, "drag": "slot-0"}])", "script step 0: drag needs [from, to]"},
        {R"([{"frame": 0, "drag": ["slot-0", "a", "b"]}])", "script step 0: drag needs [from, to]"},
        {R"([{"frame": 0, "quit": true}, {"frame": 0, "quit": true}, {"frame": 0, "quit": true},
             {"frame": 0, "quit": true}, {"frame": 1, "drag": [[1, 2]]}])",
         "script step 4: drag needs [from, to]"},
        {R"([{"frame": 0, "drag": ["", "a"]}])",
         "script step 0: drag from must be an object name, a slash path or [x, y], got \"\""},
        {R"([{"frame": 0, "drag": ["a", 5]}])", "script step 0: drag to must be an object name"},
        {R"([{"frame": 0, "drag": [[1], "a"]}])",
         "script step 0: 'drag from' must be [x, y] with two numbers"},
        {R"([{"frame": 0, "drag": ["a", [1, 1921]]}])",
         "script step 0: 'drag to' point [1,1921] lies outside"},
        {R"([{"frame": 0, "drag": ["a", "b"], "frames": 0}])",
         "script step 0: \"frames\" must be a whole number from 1 to 3600, got 0"},
        {R"([{"frame": 0, "drag": ["a", "b"], "frames": 2.5}])", "\"frames\" must be a whole number"},
        {R"([{"frame": 0, "drag": ["a", "b"], "frames": "3"}])", "\"frames\" must be a whole number"},
        {R"([{"frame": 0, "drag": ["a", "b"], "frames": 3601}])", "\"frames\" must be a whole number"},
        {R"([{"frame": 0, "tap": [1, 1], "frames": 3}])",
         "script step 0: \"frames\" belongs to a drag step, not to 'tap'"},
        {R"([{"frame": 0, "drag": ["a", "b"], "click": "c"}])",
         "script step 0: has two actions, 'drag' and 'click'"},
        {R"([{"frames": 3, "drag": ["a", "b"]}])", "script step 0: needs \"at\" (game seconds) or \"frame\""},
        {R"({"frame": 0, "quit": true})", "script: must be a JSON array of steps, got object"},
        {"[\n  {\"frame\": 0,\n   \"quit\": tru}\n]", "script: not valid JSON (line 3, column"},
        {"", "script: not valid JSON (line 1, column 1)"},
        {R"([{"at": 1e400, "quit": true}])", "script: not valid JSON: number overflow parsing '1e400'"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
         "nested deeper than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Script::Parse(c.text);
            // Reached only when Parse returns normally. ADD_FAILURE does not end the test, so the
            // remaining rows are still tried.
            ADD_FAILURE() << "parsed a bad script";
        } catch (const ScriptError& e) {
            // Only ScriptError is caught, so an exception of another type, such as one from the
            // JSON library, leaves the loop and fails the test.
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

// Load must report a file it cannot read with the same exception type as a bad script, so a caller
// needs one handler for both.
TEST(Script, AMissingFileIsAScriptError) {
    const testing_support::BlockedPath blocked("script");
    // Kept in a variable because the same text is passed to Load and then looked for in the
    // message.
    const std::string path = blocked.Below("minibox/script.json").string();
    try {
        Script::Load(path);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const ScriptError& e) {
        // The error has to quote the path exactly as it was passed in.
        EXPECT_THAT(e.what(), HasSubstr("cannot read '" + path + "'"));
    }
}

} // namespace
