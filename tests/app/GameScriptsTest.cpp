// The game's own scenes driven through the runner, as QA scripts drive them: steps go through the real
// input path and the trace is checked.
#include "app/Runner.h"
#include "engine/data/PlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Gives each test an empty folder for its script, preferences and trace. RunScript runs the
// program inside the test process and leaves the exit status and the error text in the fixture, so
// a test checks status first and prints errors when it is wrong.
class GameScripts : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("minibox-gamescripts-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs the program headless with a script; returns the trace events.
    std::vector<json> RunScript(const std::string& script, std::vector<std::string> extra = {}) {
        const fs::path scriptPath = dir / "script.json";
        // The stream is a temporary, closed at the end of this statement, so the script is fully
        // on disk before the runner opens it.
        std::ofstream(scriptPath) << script;
        std::vector<std::string> args = {"--headless",
                                         "--prefs",
                                         (dir / "prefs.sqlite3").string(),
                                         "--trace",
                                         (dir / "trace.jsonl").string(),
                                         "--script",
                                         scriptPath.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out;
        std::ostringstream err;
        status = app::Runner::Run(args, out, err);
        errors = err.str();
        std::vector<json> events;
        // Read only after Run has returned. Without a trace file the loop does not run and the
        // result is empty; a line that is not valid JSON makes parse throw and fails the test.
        std::ifstream trace(dir / "trace.jsonl");
        for (std::string line; std::getline(trace, line);) {
            events.push_back(json::parse(line));
        }
        return events;
    }
    // Picks one field from the events of one kind, in trace order, so that tests can compare whole
    // sequences. An event of that kind without the field makes at() throw.
    static std::vector<std::string> Kinds(const std::vector<json>& events, const std::string& kind,
                                          const std::string& field) {
        std::vector<std::string> out;
        for (const auto& e : events) {
            if (e.at("kind") == kind) {
                out.push_back(e.at(field).get<std::string>());
            }
        }
        return out;
    }

    fs::path dir;
    // Stays -1 until a run has finished, so it cannot pass for a success.
    int status = -1;
    std::string errors;
};

TEST_F(GameScripts, ALevelButtonOfTheHubCallsTheHostOpensThePuzzlesAndStoresTheLevel) {
    const auto events = RunScript(R"([{"at": 0.5, "click": "btn-level-4"}, {"at": 1.0, "quit": true}])");
    ASSERT_EQ(status, 0) << errors;
    // ElementsAre demands exactly these scenes in this order, so an extra load fails too.
    EXPECT_THAT(Kinds(events, "scene", "name"), testing::ElementsAre("Hub", "PhysicsLevels"));
    const auto hostCalls = Kinds(events, "host", "method");
    EXPECT_THAT(hostCalls, testing::Contains("ShowYS"));
    // The host call comes before the scene that the click requested.
    long showFrame = -1;
    // Both frames start at -1, meaning not found. The checks above already fail if either event is
    // absent, which the comparison below would not reliably show.
    long sceneFrame = -1;
    for (const auto& e : events) {
        // Only the first ShowYS call counts, as later ones could come from the puzzle scene.
        if (e.at("kind") == "host" && e.at("method") == "ShowYS" && showFrame < 0) {
            showFrame = e.at("frame");
        }
        if (e.at("kind") == "scene" && e.at("name") == "PhysicsLevels") {
            sceneFrame = e.at("frame");
        }
    }
    // Equal frames are allowed, since the call and the scene change may fall in the same one.
    EXPECT_LE(showFrame, sceneFrame);
    // Reopens the file the run wrote, to see what was really stored. The -1 default tells a
    // missing key from level 4, and Close comes before TearDown deletes the folder.
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "prefs.sqlite3"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level", -1), 4);
    engine::PlayerPrefs::Close();
}

TEST_F(GameScripts, TheUIShowcaseAnswersAScriptOfClicksAndTheWayBackLeadsToTheHub) {
    const auto events = RunScript(R"([{"at": 0.5, "click": "btn-open"}, {"at": 1.0, "click": "btn-close"},
                                      {"at": 1.5, "click": "btn-hub"}, {"at": 2.0, "quit": true}])",
                                  {"--scene", "DemoUI"});
    ASSERT_EQ(status, 0) << errors;
    const auto logs = Kinds(events, "log", "text");
    EXPECT_THAT(logs, testing::Contains("[DemoUI] opened"));
    EXPECT_THAT(logs, testing::Contains("[DemoUI] closed"));
    EXPECT_THAT(Kinds(events, "scene", "name"), testing::ElementsAre("DemoUI", "Hub"));
}

/// Every text in the tree dumps of the trace.
std::vector<std::string> DumpedTexts(const std::vector<json>& events) {
    std::vector<std::string> texts;
    // A std::function and not auto, because the lambda has to call itself by name.
    std::function<void(const json&)> walk = [&](const json& node) {
        if (node.is_object()) {
            // A string under "text" is collected here and the key is skipped below. The other
            // values are walked, so children are found under whatever key holds them.
            if (auto text = node.find("text"); text != node.end() && text->is_string()) {
                texts.push_back(text->get<std::string>());
            }
            for (const auto& [key, value] : node.items()) {
                if (key != "text") {
                    walk(value);
                }
            }
        } else if (node.is_array()) {
            for (const auto& item : node) {
                walk(item);
            }
        }
    };
    for (const auto& e : events) {
        // Log events have a "text" field as well; without this check their lines would be mixed
        // with the texts on screen.
        if (e.at("kind") == "tree") {
            walk(e);
        }
    }
    return texts;
}

TEST_F(GameScripts, TheLanguageChosenInThePuzzleIsTheHubsOnTheWayBack) {
    // Into the puzzle, English from its language window (the puzzle is built again in it), back to the hub.
    const auto events = RunScript(R"([{"at": 0.5, "click": "btn-puzz"}, {"at": 1.5, "click": "btn-language"},
                                      {"at": 2.5, "click": "btn-lang-en"}, {"at": 3.5, "click": "btn-hub"},
                                      {"at": 4.5, "dump": true}, {"at": 5.0, "quit": true}])");
    ASSERT_EQ(status, 0) << errors;
    // The second "puzz" is the rebuild after the language click.
    EXPECT_THAT(Kinds(events, "scene", "name"), testing::ElementsAre("Hub", "puzz", "puzz", "Hub"));
    const auto texts = DumpedTexts(events);
    EXPECT_THAT(texts, testing::Contains("Four little games · play any time"));
    EXPECT_THAT(texts, testing::Contains("Block Puzzle"));
    // The Chinese line must be gone as well, which shows that the hub was built in the new
    // language and not in both.
    EXPECT_THAT(texts, testing::Not(testing::Contains("四款小游戏 · 随时开玩")));
}

TEST_F(GameScripts, AClickOnAButtonUnderAnOpenWindowFails) {
    // With the dialog open, the back panel's button is covered: a script cannot click it either.
    RunScript(
        R"([{"at": 0.5, "click": "btn-open"}, {"at": 1.0, "click": "btn-next"}, {"at": 2.0, "quit": true}])",
        {"--scene", "DemoUI"});
    // Steps count from 0: opening the dialog is step 0 and succeeds, the covered btn-next is step
    // 1 and ends the run with status 2 before the quit step can end it normally.
    EXPECT_EQ(status, 2);
    EXPECT_THAT(errors, testing::HasSubstr("script step 1"));
}

} // namespace
