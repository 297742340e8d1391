// The program run in-process through app::Runner (and once as a subprocess): traces of scripted runs,
// run lengths, the monkey, exit statuses with their one-line reasons, and the prefs command.
// Sections: fixture · scripted trace · run length · monkey · bad scripts and arguments · prefs · subprocess.
#include "app/Runner.h"
#include "app/ClickResolver.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "support/BlockedPath.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using nlohmann::json;
using testing::ElementsAreArray;
using testing::HasSubstr;
namespace fs = std::filesystem;

// --- fixture -----------------------------------------------------------------------------------------

std::string ReadFile(const fs::path& path) {
    // A file that is missing or can't be opened gives an empty string instead of a failure. The
    // signal test relies on this when it polls a trace that its child process may not have created
    // yet.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty text gives no lines, and the newline that ends the last event adds no extra element.
std::vector<json> ParseLines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Each line has to be a whole JSON document. A blank or half-written line makes parse
        // throw, which fails the test, so a file still being written must not be passed in here.
        lines.push_back(json::parse(line));
    }
    return lines;
}

// Shared by the in-process runs and the subprocess runs. The status stays -1 when a child could
// not be started, waited for or did not exit normally, so it can't be mistaken for an exit status.
// Only Run fills traceText and trace; the subprocess helpers fill status, out and err.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
    std::string traceText;
    std::vector<json> trace;
};

// Gives each test its own scratch folder for scripts, traces and stores, and wraps
// app::Runner::Run so that a test sees status, output, errors and trace as one value. The set-up
// and tear-down of the base fixture enclose its own.
class RunnerTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The counter keeps tests of one process apart and the process id keeps test programs
        // running at the same time apart, so none of them meets the files of another.
        static int counter = 0;
        dir = fs::temp_directory_path() / fmt::format("minibox-runner-{}-{}", getpid(), counter++);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The hit test is static state that outlives a test. The click cases end with the covered
        // one, so without this reset its answer would still be in force for the next test.
        app::ClickResolver::SetHitTest(nullptr);
        // The overload with an error code doesn't throw, so a folder that can't be removed still
        // lets the base fixture's tear-down run.
        std::error_code ec;
        fs::remove_all(dir, ec);
        TestWorld::TearDown();
    }

    // The number in the name keeps the scripts of one test apart. The stream is a temporary that
    // closes at the end of its statement, so the text is on disk before the path is returned.
    fs::path WriteScript(const std::string& text) {
        const fs::path path = dir / fmt::format("script{}.json", scripts++);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs minibox with the arguments; a headless run gets an in-memory store and a trace file unless the
    // arguments say otherwise.
    RunResult Run(std::vector<std::string> args) {
        // Tests that call Run several times use the same trace path. Removing the old file first
        // means that a run refused before it opens its trace shows an empty trace, not the events
        // of the run before.
        const fs::path tracePath = dir / "trace.jsonl";
        fs::remove(tracePath);
        std::ostringstream out;
        std::ostringstream err;
        RunResult r;
        r.status = app::Runner::Run(args, out, err);
        r.out = out.str();
        r.err = err.str();
        // The file exists only if the arguments named this very path. With another destination,
        // such as "--trace -", traceText and trace stay empty and the test has to parse the output
        // itself.
        if (fs::exists(tracePath)) {
            r.traceText = ReadFile(tracePath);
            r.trace = ParseLines(r.traceText);
        }
        return r;
    }
    // Runs a script, given as JSON text, in the Demo scene with the in-memory store and the trace
    // path that Run reads back. The extra arguments go after these, so they can add options such
    // as "--host silent" or "--frames 5".
    RunResult RunScript(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless",
                                         "--scene",
                                         "Demo",
                                         "--prefs",
                                         ":memory:",
                                         "--trace",
                                         (dir / "trace.jsonl").string(),
                                         "--script",
                                         WriteScript(script).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return Run(args);
    }

    fs::path dir;
    // The number of the next script file. It begins at 0 in each test because the framework makes
    // a new fixture object for each one.
    int scripts = 0;
};

// One trace event in a comparable form: "FRAME kind what".
std::string Brief(const json& e) {
    // Fields are read with at(), which throws when one is missing, so an event without its
    // expected fields fails the test. A kind that isn't listed below leaves the last part empty: a
    // tree event in frame 10 becomes "10 tree " with a trailing space.
    const std::string kind = e.at("kind");
    std::string what;
    if (kind == "log" || kind == "warning" || kind == "error") {
        what = e.at("text");
    } else if (kind == "host") {
        // The arguments are printed as compact JSON, so a call without arguments reads "ShowVideo
        // []".
        what = e.at("method").get<std::string>() + " " + e.at("args").dump();
    } else if (kind == "message") {
        what = fmt::format("{}.{}({})", e.at("object").get<std::string>(), e.at("method").get<std::string>(),
                           e.at("arg").get<std::string>());
    } else if (kind == "scene") {
        what = fmt::format("{} {}", e.at("name").get<std::string>(), e.at("index").get<int>());
    } else if (kind == "end") {
        what = fmt::format("{} after {}", e.at("reason").get<std::string>(), e.at("frames").get<long>());
    }
    return fmt::format("{} {} {}", e.at("frame").get<long>(), kind, what);
}

std::vector<std::string> Briefs(const std::vector<json>& trace) {
    std::vector<std::string> out;
    for (const auto& e : trace) {
        out.push_back(Brief(e));
    }
    return out;
}

// The node at a slash path in a tree event's first scene, or null.
const json* Node(const json& tree, const std::string& path) {
    // The search begins at the root objects and goes down one list of children per path part. For
    // "Canvas/PlayButton/Label" it visits three lists. The result points into the tree that was
    // passed in, so that event has to outlive it.
    const json* list = &tree.at("scenes").at(0).at("objects");
    const json* found = nullptr;
    std::istringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        found = nullptr;
        // The first sibling with the name is taken; a later one with the same name can't be
        // reached through this path.
        for (const auto& node : *list) {
            if (node.at("name") == name) {
                found = &node;
                break;
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        // This also runs after the last part, so every node on the path must have a "children"
        // field, even a leaf; at() throws if it is absent.
        list = &found->at("children");
    }
    return found;
}

// --- scripted trace ----------------------------------------------------------------------------------

const char* const DEMO_SCRIPT = R"([
    {"frame": 1, "tap": [540, 960]},
    {"frame": 4, "key": "Space"},
    {"frame": 6, "keydown": "Escape"},
    {"frame": 7, "keyup": "Escape"},
    {"frame": 8, "host": {"object": "ShowADManager", "method": "RewardCallBack", "arg": "x"}},
    {"frame": 10, "dump": true},
    {"at": 0.25, "click": "Canvas/PlayButton"},
    {"frame": 20, "quit": true},
    {"frame": 21, "dump": true}
])";

TEST_F(RunnerTest, AScriptOfTapsKeysHostMessagesAndADumpGivesTheExpectedTrace) {
    // A tap presses in its own frame and releases in the next, and the button reacts to the
    // release: the tap of frame 1 gives "clicked" in frame 2. The step at 0.25 s falls in frame
    // 14, since frame n has game time (n + 1) / 60 and 15 / 60 is 0.25. The quit in frame 20 ends
    // the run after 21 frames, so the dump set for frame 21 leaves no event.
    const RunResult r = RunScript(DEMO_SCRIPT);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_THAT(Briefs(r.trace), ElementsAreArray({
                                     "0 scene Demo 5",
                                     "1 log [Demo] pointer down (540, 960)",
                                     "2 log [Demo] pointer up (540, 960)",
                                     "2 log [Demo] PlayButton clicked",
                                     "2 host ShowVideo []",
                                     "4 log [Demo] key down Space",
                                     "5 log [Demo] key up Space",
                                     "6 log [Demo] key down Escape",
                                     "6 log [Demo] back",
                                     "7 log [Demo] key up Escape",
                                     // Posted in frame 8, delivered as frame 9 opens, before its
                                     // clock starts: the engine counts that as frame 8.
                                     "8 message ShowADManager.RewardCallBack(x)",
                                     "8 log [Demo] reward 1",
                                     "10 tree ",
                                     "14 log [Demo] pointer down (540, 960)",
                                     "15 log [Demo] pointer up (540, 960)",
                                     "15 log [Demo] PlayButton clicked",
                                     "15 host ShowVideo []",
                                     "20 end script after 21",
                                 }));
    // Every line opens with frame, time and kind; time is the game time of the frame.
    EXPECT_TRUE(r.traceText.starts_with(R"({"frame":0,"time":0.0,"kind":"scene")")) << r.traceText;
    // Event 1 is the pointer press of frame 1, the second frame to run, so two steps of 1/60 s
    // have passed by then. The scene event before it has time 0.0 because no step had been taken.
    EXPECT_NEAR(r.trace.at(1).at("time").get<double>(), 2.0 / 60.0, 1e-6);
}

TEST_F(RunnerTest, ADumpListsTheObjectTreeWithActiveFlagsAndTexts) {
    const RunResult r = RunScript(DEMO_SCRIPT);
    ASSERT_EQ(r.status, 0) << r.err;
    // The pointer refers to an element of r.trace, which stays unchanged for the rest of the test.
    // The script leaves one tree event, as its second dump comes after the quit.
    const json* tree = nullptr;
    for (const auto& e : r.trace) {
        if (e.at("kind") == "tree") {
            tree = &e;
        }
    }
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->at("scenes").at(0).at("scene"), "Demo");
    EXPECT_EQ(tree->at("scenes").at(0).at("index"), 5);
    const json* counter = Node(*tree, "Canvas/Counter");
    const json* label = Node(*tree, "Canvas/PlayButton/Label");
    const json* hidden = Node(*tree, "Canvas/Hidden");
    // All four nodes are checked before any is dereferenced, so a missing object ends the test
    // here instead of crashing it below.
    ASSERT_TRUE(counter && label && hidden && Node(*tree, "ShowADManager"));
    EXPECT_EQ(counter->at("text"), "Rewards: 1"); // the reward reached the label before the dump
    EXPECT_EQ(label->at("text"), "Play");
    EXPECT_EQ(hidden->at("active"), false);
    EXPECT_EQ(counter->at("active"), true);
    // An object without a text has no "text" field at all, rather than an empty one.
    EXPECT_FALSE(Node(*tree, "Canvas")->contains("text"));
}

TEST_F(RunnerTest, ASilentHostTakesTheCallsWithoutTracingThem) {
    // The click is the same as in the scripted runs, where "host ShowVideo []" follows "PlayButton
    // clicked". Here that line must be absent while the rest stays. The bare name "PlayButton"
    // also shows that a click step need not give the full path.
    const RunResult r = RunScript(R"([{"frame": 1, "click": "PlayButton"}, {"frame": 3, "quit": true}])",
                                  {"--host", "silent"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(Briefs(r.trace),
                ElementsAreArray({"0 scene Demo 5", "1 log [Demo] pointer down (540, 960)",
                                  "2 log [Demo] pointer up (540, 960)", "2 log [Demo] PlayButton clicked",
                                  "3 end script after 4"}));
}

TEST_F(RunnerTest, AClickOnAnObjectWithoutAKnownRectangleWarnsAndSendsNoPointer) {
    // The object is found and active, so the step isn't an error: the warning appears in the
    // step's own frame and the run goes on to its quit with status 0. A missing or inactive object
    // ends the run with status 2 instead.
    const RunResult r = RunScript(R"([{"frame": 1, "click": "ShowADManager"}, {"frame": 3, "quit": true}])");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(Briefs(r.trace),
                ElementsAreArray({"0 scene Demo 5",
                                  "1 warning script step 0: 'ShowADManager' has no known screen "
                                  "rectangle, so no pointer was sent",
                                  "3 end script after 4"}));
}

TEST_F(RunnerTest, TraceDashWritesToStandardOutput) {
    // The trace goes to standard output here, so it is parsed from r.out; r.trace is empty.
    const RunResult r =
        Run({"--headless", "--scene", "Demo", "--prefs", ":memory:", "--frames", "2", "--trace", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = ParseLines(r.out);
    // The count is asserted first because the next lines index into the vector.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Brief(lines[0]), "0 scene Demo 5");
    EXPECT_EQ(Brief(lines[1]), "1 end frames after 2");
}

// --- run length --------------------------------------------------------------------------------------

struct LengthCase {
    const char* name;
    std::vector<std::string> args;
    // -1 stands for a run without any frame. The number of frames run is this value plus one.
    long lastFrame; // the last frame that ran
};

TEST_F(RunnerTest, RunsForTheFramesOrSecondsAskedElseTenSeconds) {
    // The lengths follow from seconds divided by the step: 0.5 s at 1/60 is 30 frames, so the last
    // is 29; 1 s at 0.1 is 10 frames, so the last is 9; the default 10 s is 600 frames, so the
    // last is 599.
    const std::vector<LengthCase> cases = {
        {"--frames", {"--frames", "5"}, 4},
        {"--seconds at the default 1/60", {"--seconds", "0.5"}, 29},
        {"--seconds at another dt", {"--seconds", "1", "--fixed-dt", "0.1"}, 9},
        {"neither: ten seconds", {}, 599},
        {"--frames 0 runs none", {"--frames", "0"}, -1},
    };
    // A dump is placed on each expected last frame and on the one after it (4 and 5, 9 and 10, 29
    // and 30, 599 and 600). The highest frame with a tree event then shows where the run stopped:
    // with "--frames 5" the dumps of 0 and 4 appear and that of 5 doesn't.
    std::string dumps = "[";
    for (long f : {0L, 4L, 5L, 9L, 10L, 29L, 30L, 599L, 600L}) {
        // Doubled braces are how fmt writes a literal brace. Frame 0 comes first in the list, so
        // it is the one entry without a comma before it.
        dumps += fmt::format(R"({}{{"frame": {}, "dump": true}})", f == 0 ? "" : ",", f);
    }
    dumps += "]";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = RunScript(dumps, c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        // Stays at -1 if no dump ran, which is what the case with zero frames expects.
        long last = -1;
        for (const auto& e : r.trace) {
            if (e.at("kind") == "tree") {
                last = e.at("frame");
            }
        }
        EXPECT_EQ(last, c.lastFrame);
        // With zero frames the end event still needs a frame number and reports 0, so the line is
        // "0 end frames after 0". For "--frames 5" it is "4 end frames after 5".
        EXPECT_EQ(Brief(r.trace.back()),
                  fmt::format("{} end frames after {}", std::max(0L, c.lastFrame), c.lastFrame + 1));
    }
}

TEST_F(RunnerTest, AStepAtASecondRunsInTheFrameThatReachesIt) {
    // With a step of 0.1 s, frame n has game time (n + 1) * 0.1. The step at 0 is therefore
    // already due in frame 0, and the quit keeps the run from going on for the default ten
    // seconds.
    const RunResult r =
        RunScript(R"([{"at": 0, "dump": true}, {"at": 0.5, "dump": true}, {"at": 1, "quit": true}])",
                  {"--fixed-dt", "0.1"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<long> frames;
    for (const auto& e : r.trace) {
        if (e.at("kind") == "tree") {
            frames.push_back(e.at("frame"));
        }
    }
    EXPECT_THAT(frames, ElementsAreArray({0L, 4L})); // frame 4 is the one whose time reaches 0.5
}

// --- monkey ------------------------------------------------------------------------------------------

TEST_F(RunnerTest, TheMonkeyActsAndReplaysExactlyFromItsSeed) {
    // The list ends with the option that takes the seed, so the lambda has to append the seed
    // next. The script it passes is empty, which leaves the monkey as the one source of input.
    const std::vector<std::string> args = {"--frames", "600", "--monkey"};
    auto run = [&](const char* seed) {
        auto a = args;
        a.push_back(seed);
        RunResult r = RunScript("[]", a);
        EXPECT_EQ(r.status, 0) << r.err;
        return r;
    };
    const RunResult first = run("7");
    const RunResult again = run("7");
    const RunResult other = run("8");
    // The whole text is compared, times included, so a single event that shifts by a frame breaks
    // the replay. The run with seed 8 then shows that the seed really has an effect.
    EXPECT_EQ(first.traceText, again.traceText);
    EXPECT_NE(first.traceText, other.traceText);
    int downs = 0;
    int ups = 0;
    int keys = 0;
    for (const auto& e : first.trace) {
        // Events such as scene and end have no text. The default keeps them from throwing, and the
        // empty string matches none of the prefixes.
        const std::string text = e.value("text", "");
        downs += text.starts_with("[Demo] pointer down") ? 1 : 0;
        ups += text.starts_with("[Demo] pointer up") ? 1 : 0;
        keys += text.starts_with("[Demo] key down") ? 1 : 0;
    }
    EXPECT_GT(downs, 20);
    EXPECT_GE(downs - ups, 0); // every release had its press; at most the last press is still held
    EXPECT_LE(downs - ups, 1);
    EXPECT_GT(keys, 0);
}

// From this seed the monkey finds the puzzle's quit dialog and confirms it within 1300 frames; staying, it
// keeps off the confirm and plays to the end of the run. The trace's last line says which happened.
TEST_F(RunnerTest, AMonkeyThatStaysNeverConfirmsTheGamesQuit) {
    // Returns the last trace event in brief, or an empty string if there is no trace, so that a
    // run which failed early gives a readable mismatch. The trace path has to be the one Run reads
    // back.
    const auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--scene",  "puzz",
                                         "--prefs",    ":memory:", "--frames",
                                         "1300",       "--trace",  (dir / "trace.jsonl").string(),
                                         "--monkey",   "3"};
        args.insert(args.end(), extra.begin(), extra.end());
        const RunResult r = Run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.trace.empty() ? std::string() : Brief(r.trace.back());
    };
    // The frame count is exact, so this pins the full course of the run for seed 3, not just the
    // fact that it quit. Anything that changes what the monkey meets or picks can move it.
    EXPECT_THAT(run({}), testing::EndsWith("end game quit after 1194"));
    // Same seed and length with one more option: the run must reach its last frame, 1299 of the
    // 1300 counted from 0.
    EXPECT_EQ(run({"--monkey-stay"}), "1299 end frames after 1300");
}

// --- bad scripts and arguments -----------------------------------------------------------------------

// One line on err, the reason in it.
void ExpectOneLineReason(const RunResult& r, const std::string& reason) {
    // The reason may be any part of the message, so callers can leave off a long or variable tail.
    // The newline count fails both a message that lacks its final newline and one that spreads
    // over several lines.
    EXPECT_THAT(r.err, HasSubstr(reason));
    EXPECT_TRUE(r.err.starts_with("minibox: ")) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(RunnerTest, ABadScriptExitsTwoNamingTheStepBeforeAnyFrameRuns) {
    // Steps are counted from 0, so the unknown action is in step 1. Step 0 is valid and due in
    // frame 0, yet the trace must be empty, which shows that the whole script is checked before
    // the run begins.
    const RunResult r = RunScript(R"([{"frame": 0, "dump": true}, {"frame": 1, "jump": true}])");
    EXPECT_EQ(r.status, 2);
    ExpectOneLineReason(r, "script step 1: unknown action 'jump'");
    EXPECT_TRUE(r.trace.empty());
}

// One click step that can't be carried out. The reason is looked for twice, in the error output
// and in the trace, so it must be text that both contain.
struct ClickCase {
    const char* name;
    const char* script;
    // When set, the test installs a hit test that reports another object on top of the one to
    // click.
    bool covered;
    const char* reason;
};

TEST_F(RunnerTest, AClickOnAMissingInactiveOrCoveredObjectEndsTheRunWithStatusTwo) {
    const std::vector<ClickCase> cases = {
        {"missing", R"([{"frame": 2, "click": "Canvas/Nope"}])", false,
         "script step 0: no active object 'Canvas/Nope' to click (frame 2)"},
        {"inactive", R"([{"frame": 0, "dump": true}, {"frame": 3, "click": "Hidden"}])", false,
         "script step 1: 'Hidden' exists but is not active"},
        {"covered", R"([{"frame": 1, "click": "PlayButton"}])", true,
         "script step 0: 'PlayButton' is covered at its centre (540, 960) by 'Canvas/Counter'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so a null clears what an earlier case installed. The function
        // ignores the point and looks the object up when it is called, because the scene is loaded
        // only during the run. Naming the HitTest type gives both branches of the conditional a
        // common type; a bare lambda and nullptr have none.
        app::ClickResolver::SetHitTest(c.covered ? app::ClickResolver::HitTest([](glm::vec2) {
            return engine::GameObject::Find("Counter");
        })
                                                 : nullptr);
        const RunResult r = RunScript(c.script);
        EXPECT_EQ(r.status, 2);
        ExpectOneLineReason(r, c.reason);
        // The size is checked before the subtraction below, which would wrap around on a trace
        // with fewer than two events.
        ASSERT_GE(r.trace.size(), 2u);
        const json& error = r.trace[r.trace.size() - 2];
        EXPECT_EQ(error.at("kind"), "error"); // the run stopped at the failed step
        EXPECT_THAT(error.at("text").get<std::string>(), HasSubstr(c.reason));
        EXPECT_EQ(r.trace.back().at("reason"), "script failed");
    }
}

// The reason is an owned string because some cases build theirs at run time from a path. It needs
// to be only a part of the message.
struct ArgsCase {
    std::vector<std::string> args;
    std::string reason;
};

TEST_F(RunnerTest, BadArgumentsExitTwoWithTheReason) {
    // Supplies paths where nothing can be created, for a script that can't be read and a trace
    // that can't be written. They are kept as strings since each is used both as an argument and
    // in the expected message.
    const testing_support::BlockedPath blocked("runner_args");
    const std::string script = blocked.Below("minibox.json").string();
    const std::string trace = blocked.Below("dir/t.jsonl").string();
    // Several values sit at different limits. 1e400 doesn't fit a double and is "out of range",
    // while 1e300 does fit and fails the limit on seconds. 9223372036854775807 is the largest
    // 64-bit signed integer, so it parses and fails the limit on frames. 4294967296 is 2^32, one
    // more than a 32-bit seed can hold. With a step of 1e-300, 100 s would be 1e302 frames, so the
    // length is refused even though each value is accepted alone.
    const std::vector<ArgsCase> cases = {
        {{"--headless", "--frames", "ten"}, "--frames: 'ten' is not a whole number"},
        {{"--headless", "--frames", "-1"}, "--frames: -1 must be from 0 to 1000000000"},
        {{"--headless", "--seconds", "1", "--frames", "2"}, "--seconds and --frames exclude each other"},
        {{"--headless", "--seconds"}, "--seconds needs a value"},
        {{"--headless", "--seconds", "-2"}, "--seconds: '-2' must be a number of seconds from 0 to 10000000"},
        {{"--headless", "--seconds", "1e300"}, "--seconds: '1e300' must be a number of seconds from 0 to"},
        {{"--headless", "--seconds", "1e18"}, "--seconds: '1e18' must be a number of seconds from 0 to"},
        {{"--headless", "--seconds", "1e400"}, "--seconds: '1e400' is out of range"},
        {{"--headless", "--seconds", "inf"}, "--seconds: 'inf' must be a number of seconds"},
        {{"--headless", "--frames", "9223372036854775807"},
         "--frames: 9223372036854775807 must be from 0 to"},
        {{"--headless", "--frames", "1e18"}, "--frames: '1e18' is not a whole number of frames"},
        {{"--headless", "--fixed-dt", "1e-300", "--seconds", "100"},
         "--seconds: 100 s at --fixed-dt 1e-300 are"},
        {{"--headless", "--fixed-dt", "1e-300"}, "--fixed-dt: 10 s at --fixed-dt 1e-300 are"},
        {{"--headless", "--screenshot", "s.png", "--at", "1e308"},
         "--at: '1e308' must be a number of seconds"},
        {{"--headless", "--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "stray"}, "unexpected argument 'stray'"},
        {{"--headless", "--host", "java"}, "--host: 'java' is not a host (scripted, silent or desktop)"},
        {{"--headless", "--seed", "x1"}, "--seed: 'x1' is not a whole number"},
        {{"--headless", "--seed", "4294967296"}, "--seed: '4294967296' is out of range"},
        {{"--headless", "--fixed-dt", "0"}, "--fixed-dt: 0 must be above 0"},
        {{"--headless", "--at", "1"}, "--at needs --screenshot FILE"},
        {{"--screenshot", "s.png"}, "--screenshot needs --at SEC"},
        {{"--headless", "--monkey-stay"}, "--monkey-stay needs --monkey SEED"},
        {{"--headless", "--prefs", ":memory:", "--scene", "Nope"},
         "--scene: no scene named 'Nope' (the build list: 0 Hub, 1 Skyhop, 2 puzz, 3 GameScene, 4 "
         "PhysicsLevels, 5 Demo"},
        {{"--headless", "--prefs", ":memory:", "--scene", "99"}, "--scene: no scene at index 99"},
        {{"--headless", "--script", script}, fmt::format("script: cannot read '{}'", script)},
        {{"--headless", "--prefs", ":memory:", "--trace", trace},
         fmt::format("--trace: cannot write '{}'", trace)},
        {{"prefs"}, "prefs needs an action"},
        {{"prefs", "fetch", "k"}, "prefs: unknown action 'fetch'"},
        {{"prefs", "get"}, "prefs get: usage: minibox prefs get KEY"},
        {{"prefs", "set", "k", "bool", "1"}, "prefs set: 'bool' is not a type (int, float or string)"},
        {{"prefs", "list", "--force"}, "prefs: unknown option '--force'"},
        {{"prefs", "get", ""}, "prefs get: the key must not be empty"},
        {{"prefs", "set", "", "int", "1"}, "prefs set: the key must not be empty"},
        {{"prefs", "delete", ""}, "prefs delete: the key must not be empty"},
    };
    for (const auto& c : cases) {
        // The joined arguments identify the failing row, as the table has no names.
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.args, " ")));
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, 2);
        ExpectOneLineReason(r, c.reason);
    }
    EXPECT_TRUE(blocked.Untouched()) << "nothing was made where the trace could not go";
}

TEST_F(RunnerTest, AScreenshotWithoutTheRendererFailsWithStatusOne) {
    // Both options of the pair are given, so the check that they belong together passes and the
    // run fails for lack of a renderer. That is status 1; status 2 is for arguments that are wrong
    // in themselves.
    const RunResult r =
        Run({"--headless", "--prefs", ":memory:", "--screenshot", (dir / "s.png").string(), "--at", "0"});
    EXPECT_EQ(r.status, 1);
    ExpectOneLineReason(r, "--screenshot needs the renderer");
}

TEST_F(RunnerTest, HelpPrintsTheUsageAndListScenesTheBuildList) {
    const RunResult r = Run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.out, HasSubstr("minibox prefs list | get KEY"));
    // The soak tool runs one scene per line of this list.
    const RunResult scenes = Run({"--list-scenes"});
    EXPECT_EQ(scenes.status, 0);
    // Only the start is fixed, so scenes may be added at the end. The order matters: the number is
    // the scene's index, and other tests expect it in traces, as in "scene Demo 5".
    EXPECT_THAT(scenes.out,
                testing::StartsWith("0 Hub\n1 Skyhop\n2 puzz\n3 GameScene\n4 PhysicsLevels\n5 Demo\n"));
}

// --- prefs -------------------------------------------------------------------------------------------

TEST_F(RunnerTest, PrefsSetGetListAndDeleteRoundTripThroughTheStoreFile) {
    const std::string store = (dir / "prefs.sqlite3").string();
    // Puts the command in front and the store option behind, so the tests below state only the
    // action. Each call is a run of its own on the same file, so a value can reach the next call
    // only through that file.
    auto prefs = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "prefs");
        args.insert(args.end(), {"--prefs", store});
        return Run(args);
    };
    // One value of each type. 0.25 is exact in binary, so it prints back unchanged, and the name
    // has a space and characters outside ASCII to show that text keeps its bytes.
    for (const auto& set : std::vector<std::vector<std::string>>{{"set", "coinBalance", "int", "42"},
                                                                 {"set", "volume", "float", "0.25"},
                                                                 {"set", "name", "string", "小明 x"}}) {
        const RunResult r = prefs(set);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    EXPECT_EQ(prefs({"get", "coinBalance"}).out, "42\n");
    EXPECT_EQ(prefs({"get", "volume"}).out, "0.25\n");
    EXPECT_EQ(prefs({"get", "name"}).out, "小明 x\n");
    // The list is ordered by key, not by when a key was set: "name" was set last but stands before
    // "volume". Each line is key, type and value with tabs between them.
    EXPECT_EQ(prefs({"list"}).out, "coinBalance\tint\t42\nname\tstring\t小明 x\nvolume\tfloat\t0.25\n");

    ASSERT_EQ(prefs({"set", "coinBalance", "string", "many"}).status, 0); // a set replaces the type too
    EXPECT_EQ(prefs({"list"}).out, "coinBalance\tstring\tmany\nname\tstring\t小明 x\nvolume\tfloat\t0.25\n");

    EXPECT_EQ(prefs({"delete", "name"}).status, 0);
    // A missing key is a result and not a misuse, so the status is 1 and not the 2 of bad
    // arguments.
    const RunResult missing = prefs({"get", "name"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "minibox: prefs get: no key 'name'\n");
    EXPECT_EQ(prefs({"delete", "name"}).status, 0); // deleting a missing key is fine

    // The file itself holds the values the game will read.
    ASSERT_TRUE(engine::PlayerPrefs::Open(store));
    EXPECT_EQ(engine::PlayerPrefs::GetString("coinBalance"), "many");
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("name"));
    // The store is opened through static calls, so it would stay open past this test and past the
    // removal of its folder.
    engine::PlayerPrefs::Close();
}

TEST_F(RunnerTest, PrefsSetRefusesAValueNotOfItsType) {
    const std::string store = (dir / "prefs.sqlite3").string();
    // The values fail in different ways: 99999999999 is beyond the 32-bit limit of 2147483647,
    // 1e99 is beyond the float limit of about 3.4e38, "nan" is a number format but not finite, and
    // "0.5x" begins like a number but has text left over.
    const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
        {{"int", "abc"}, "prefs set: 'abc' is not an int"},
        {{"int", "4.5"}, "prefs set: '4.5' is not an int"},
        {{"int", "99999999999"}, "prefs set: '99999999999' is not an int"},
        {{"int", ""}, "prefs set: '' is not an int"},
        {{"float", "nan"}, "prefs set: 'nan' is not a finite float"},
        {{"float", "1e99"}, "prefs set: '1e99' is not a finite float"},
        {{"float", "0.5x"}, "prefs set: '0.5x' is not a finite float"},
    };
    for (const auto& [typeAndValue, reason] : cases) {
        SCOPED_TRACE(reason);
        const RunResult r = Run({"prefs", "set", "k", typeAndValue[0], typeAndValue[1], "--prefs", store});
        EXPECT_EQ(r.status, 2);
        ExpectOneLineReason(r, reason);
    }
    // After all the refusals the key must not exist, which shows that no value was written before
    // its check failed.
    EXPECT_EQ(Run({"prefs", "list", "--prefs", store}).out, "");
}

TEST_F(RunnerTest, PrefsOnAStoreThatCannotBeOpenedExitsTwo) {
    const testing_support::BlockedPath blocked("runner_prefs");
    const std::string store = blocked.Below("prefs.sqlite3").string();
    const std::string notAStore = (dir / "not-a-store.sqlite3").string();
    // 4096 bytes of "x" lack the header of an SQLite database, so the file exists and can be read
    // but can't be opened as a store.
    std::ofstream(notAStore, std::ios::binary) << std::string(4096, 'x');
    const std::vector<std::vector<std::string>> cases = {
        {"list", "--prefs", store},
        {"get", "k", "--prefs", store},
        {"set", "k", "int", "1", "--prefs", store},
        {"delete", "k", "--prefs", store},
        {"list", "--prefs", notAStore}, // a read never moves a damaged file aside
    };
    // The list is copied because the command name is inserted at its front. Every case ends with
    // the store's path, so args.back() below is the path the message must name.
    for (auto args : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(args, " ")));
        args.insert(args.begin(), "prefs");
        const RunResult r = Run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.err, HasSubstr(fmt::format("minibox: prefs: cannot open the store '{}'", args.back())));
    }
    EXPECT_TRUE(blocked.Untouched());
    // The bytes must be the same after the failed read, so the user could still recover something
    // from the file.
    EXPECT_EQ(ReadFile(notAStore), std::string(4096, 'x'));
    // A store not made yet reads as empty, and reading it makes nothing.
    const fs::path unmade = dir / "unmade.sqlite3";
    const RunResult empty = Run({"prefs", "list", "--prefs", unmade.string()});
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out, "");
    EXPECT_FALSE(fs::exists(unmade));
}

// --- subprocess --------------------------------------------------------------------------------------

// The built program: MINIBOX_BINARY, else beside the test program's build folder (src/app/minibox).
fs::path MiniboxBinary() {
    // The variable is taken as it is, even if no such file exists; the tests check that themselves
    // and skip.
    if (const char* env = std::getenv("MINIBOX_BINARY")) {
        return env;
    }
    // The link /proc/self/exe is specific to Linux. The first parent_path gives the folder of the
    // test program and the second the folder above it: "build/tests/prog" leads to
    // "build/src/app/minibox".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "app" / "minibox";
}

TEST_F(RunnerTest, TheBuiltProgramExitsTwoOnABadScriptAndTracesAGoodOne) {
    const fs::path binary = MiniboxBinary();
    // The test program can be built without the minibox target, so a missing binary skips the test
    // and doesn't fail it.
    if (!fs::exists(binary)) {
        GTEST_SKIP() << "build the minibox target first (looked for " << binary << ")";
    }
    // The result is an output parameter because ASSERT_TRUE returns without a value, which needs a
    // function returning void. If it fails, only the lambda is left: r.status stays -1 and the
    // caller's check on it fails too.
    const auto shell = [&](const std::string& args, RunResult& r) {
        const fs::path out = dir / "out.txt";
        const fs::path err = dir / "err.txt";
        // The quotes keep paths with spaces in one piece. args goes to the shell unchanged, so
        // callers have to quote the paths they put in it.
        const std::string command =
            fmt::format("'{}' {} >'{}' 2>'{}'", binary.string(), args, out.string(), err.string());
        // std::system returns a wait status, not an exit status. It has to be checked with
        // WIFEXITED before WEXITSTATUS has a meaning.
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        r.status = WEXITSTATUS(raw);
        r.out = ReadFile(out);
        r.err = ReadFile(err);
    };
    RunResult bad;
    shell(fmt::format("--headless --prefs :memory: --script '{}'",
                      WriteScript(R"([{"frame": 0, "tap": [5, 5]}, {"frame": 1, "tap": [5]}])").string()),
          bad);
    // The first step is a valid tap and the second has one coordinate, so the message must name
    // step 1. The full text is compared, which also shows that nothing else was written to the
    // error stream.
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "minibox: script step 1: 'tap' must be [x, y] with two numbers, got [5]\n");

    RunResult good;
    shell(fmt::format("--headless --scene Demo --prefs :memory: --trace - --script '{}'",
                      WriteScript(R"([{"frame": 2, "key": "Back"}, {"frame": 4, "quit": true}])").string()),
          good);
    ASSERT_EQ(good.status, 0) << good.err;
    // "Back" acts in the frame of its press, like Escape in the in-process trace, and is released
    // in the next. The quit in frame 4 makes five frames.
    EXPECT_THAT(Briefs(ParseLines(good.out)),
                ElementsAreArray({"0 scene Demo 5", "2 log [Demo] key down Back", "2 log [Demo] back",
                                  "3 log [Demo] key up Back", "4 end script after 5"}));
}

// Runs the built program with args and its output in files under dir; as a user without write access
// to files it does not own when the tests run as root (root writes through any permission bits).
RunResult RunUnprivileged(const fs::path& binary, std::vector<std::string> args, const fs::path& dir) {
    const fs::path out = dir / "out.txt";
    const fs::path err = dir / "err.txt";
    args.insert(args.begin(), binary.string());
    const pid_t child = fork();
    if (child == 0) {
        // The output files are opened before the change of user, while the process still has the
        // rights to create them; they stay usable afterwards and across execv.
        std::freopen(out.c_str(), "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        constexpr uid_t NOBODY = 65534;
        // The group is changed first because a process that has given up root may no longer change
        // its group. A failure ends the child at once, since going on as root would let it write
        // to the protected store.
        if (getuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
            // _exit leaves without running the exit handlers or flushing the stream buffers that
            // were copied from the test program by fork.
            _exit(126);
        }
        std::vector<char*> argv;
        for (auto& a : args) {
            // The pointers refer to the strings in args, which must not change from here until
            // execv. The null added after the loop marks the end of the list.
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv failed, as a successful call doesn't return. 127 is what a shell
        // reports for a command it can't run.
        _exit(127);
    }
    RunResult r;
    int raw = 0;
    // If fork or waitpid fails, or the child dies of a signal, the status keeps its -1. The wait
    // also means that the files read below are complete.
    if (child > 0 && waitpid(child, &raw, 0) == child && WIFEXITED(raw)) {
        r.status = WEXITSTATUS(raw);
    }
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
}

// A store on a write-protected file in a write-protected folder (no -shm can be made beside it) still
// answers list and get; a set is refused and changes nothing.
TEST_F(RunnerTest, TheBuiltProgramReadsAReadOnlyStore) {
    const fs::path binary = MiniboxBinary();
    if (!fs::exists(binary)) {
        GTEST_SKIP() << "build the minibox target first (looked for " << binary << ")";
    }
    const fs::path folder = dir / "read-only";
    const fs::path store = folder / "prefs.sqlite3";
    // The store is made in-process while everything is still writable. No line of the test creates
    // the folder, so this command has to; changing its permissions below would throw if it didn't
    // exist.
    ASSERT_EQ(Run({"prefs", "set", "coinBalance", "int", "42", "--prefs", store.string()}).status, 0);
    // The unprivileged user has to pass through this folder to reach the store, so it is opened to
    // everyone.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Read and search permission but no write: the store can be reached by its path, while no file
    // can be created beside it. Without the execute bits even reading the store would fail.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto prefs = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "prefs");
        args.insert(args.end(), {"--prefs", store.string()});
        return RunUnprivileged(binary, args, dir);
    };

    const RunResult list = prefs({"list"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "coinBalance\tint\t42\n");
    const RunResult get = prefs({"get", "coinBalance"});
    EXPECT_EQ(get.status, 0) << get.err;
    EXPECT_EQ(get.out, "42\n");
    // Any failure status is accepted here. That the stored value is still 42 is checked at the
    // end, once the folder is writable again.
    EXPECT_NE(prefs({"set", "coinBalance", "int", "7"}).status, 0);

    // Write access is given back so that the last read works in an ordinary folder and the
    // tear-down can delete the store.
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Run({"prefs", "get", "coinBalance", "--prefs", store.string()}).out, "42\n");
}

// A stop signal ends a headless run like its quit: the puzzle game in progress is saved, and the program
// exits with 128 + the signal's number.
TEST_F(RunnerTest, TheBuiltProgramStoppedBySigtermOrSigintSavesTheGameInProgress) {
    const fs::path binary = MiniboxBinary();
    if (!fs::exists(binary)) {
        GTEST_SKIP() << "build the minibox target first (looked for " << binary << ")";
    }
    // Into a BLAST game and one shape onto the board, then a dump that says the game is under way; the
    // run would go on for an hour of game time.
    const fs::path script = WriteScript(R"([
        {"at": 0.5, "click": "btn-play"}, {"at": 1.0, "click": "btn-blast"}, {"at": 2.5, "click": "btn-close"},
        {"at": 4.0, "click": "slot-0"}, {"at": 5.0, "drag": ["slot-1", "Block-7-0"], "frames": 6},
        {"at": 6.0, "dump": true}])");
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        // Each signal has its own store, so the second run can't pass on the game saved by the
        // first. The trace name is shared, so the old file must go: its tree event would end the
        // wait below at once, before the new run had reached its game.
        const fs::path prefs = dir / fmt::format("prefs{}.sqlite3", signal);
        const fs::path trace = dir / "signal-trace.jsonl";
        fs::remove(trace);
        // 3600 s at 0.05 s a frame is 72000 frames, while the last step at 6 s is due after about
        // 120. The signal thus arrives in a run that has far to go. The fixed seed makes the run
        // repeatable.
        const std::vector<std::string> args = {binary.string(), "--headless",    "--scene",   "puzz",
                                               "--script",      script.string(), "--seed",    "7",
                                               "--fixed-dt",    "0.05",          "--seconds", "3600",
                                               "--prefs",       prefs.string(),  "--trace",   trace.string(),
                                               "--host",        "scripted"};
        const pid_t child = fork();
        // Has to hold before kill is called: with -1 as the process id, kill would signal every
        // process the user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::vector<char*> argv;
            for (const auto& a : args) {
                // execv takes pointers to non-const characters for historical reasons but doesn't
                // change the strings.
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            // The program's output is dropped so that it doesn't mix with the test report; its
            // errors still show there.
            std::freopen("/dev/null", "w", stdout);
            execv(argv[0], argv.data());
            _exit(127);
        }
        bool dumped = false;
        for (int i = 0; i < 1200 && !dumped; ++i) { // up to two minutes (a sanitizer build starts slowly)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // The program must write its events out while it runs for this to work. The text is
            // searched and not parsed because the last line may be incomplete at this moment, and
            // the pattern expects JSON without spaces.
            dumped = ReadFile(trace).find("\"kind\":\"tree\"") != std::string::npos;
        }
        // A failure here doesn't end the test, so the child is still signalled and waited for and
        // isn't left running.
        EXPECT_TRUE(dumped) << "the run never reached its dump step";
        ASSERT_EQ(kill(child, signal), 0);
        int raw = 0;
        ASSERT_EQ(waitpid(child, &raw, 0), child);
        // A signal that isn't handled ends the process without a normal exit. WIFEXITED tells that
        // apart from a program that caught the signal and then exited with a status of its own.
        ASSERT_TRUE(WIFEXITED(raw)) << "the program died of the signal instead of quitting";
        // 143 for SIGTERM, which is 15, and 130 for SIGINT, which is 2.
        EXPECT_EQ(WEXITSTATUS(raw), 128 + signal);
        // The trace is parsed only after the child has ended, so there is no half-written line for
        // the parser to reject.
        const std::vector<json> lines = ParseLines(ReadFile(trace));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().at("reason"), "signal");
        EXPECT_EQ(lines.back().at("signal"), signal);

        // Opened after the child has exited, so it shows what the program left on disk.
        ASSERT_TRUE(engine::PlayerPrefs::Open(prefs));
        EXPECT_THAT(engine::PlayerPrefs::GetString("GameProgressBLAST"), HasSubstr("<"))
            << "the game in progress was saved on the way out";
        // Closed within the loop, since the next signal opens a different store through the same
        // static calls.
        engine::PlayerPrefs::Close();
    }
}

} // namespace
