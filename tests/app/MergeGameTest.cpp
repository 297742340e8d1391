// The built program plays a whole merge game by script, headless: it starts the game, drops a piece every
// 1.05 s near the middle until the pile stays in the danger zone, and the game ends. The end screen's
// final score is the one stored under "MaxScore". English was chosen in the block puzzle beforehand, in
// an earlier run on the same preferences: the end screen speaks it, and "分数: " stays as it stands.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string ReadMergeOutput(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class MergeGame : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("minibox-merge-game-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs the program with args; returns the exit status, with its output in out.
    int Program(const std::string& args, std::string& out) {
        const fs::path program = fs::path(MINIBOX_BINARY_DIR) / "src/app/minibox";
        const std::string line =
            fmt::format("MINIBOX_ASSETS='{}/assets' '{}' {} >'{}' 2>'{}'", MINIBOX_SOURCE_DIR,
                        program.string(), args, (dir / "out.txt").string(), (dir / "err.txt").string());
        const int raw = std::system(line.c_str());
        out = ReadMergeOutput(dir / "out.txt");
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path dir;
};

TEST_F(MergeGame, AScriptedGameEndsAndStoresItsScoreAsTheBest) {
    const fs::path script = fs::path(MINIBOX_SOURCE_DIR) / "tests/app/scripts/merge-game-over.json";
    const fs::path prefs = dir / "prefs.sqlite3";
    const fs::path language = dir / "language.json";
    std::ofstream(language) << R"([{"at": 0.5, "click": "btn-puzz"}, {"at": 1.5, "click": "btn-language"},
                                   {"at": 2.5, "click": "btn-lang-en"}, {"at": 3.5, "quit": true}])";
    std::string out;
    ASSERT_EQ(Program(fmt::format("--headless --seconds 10 --script '{}' --prefs '{}'", language.string(),
                                  prefs.string()),
                      out),
              0)
        << ReadMergeOutput(dir / "err.txt");
    ASSERT_EQ(
        Program(fmt::format("--headless --scene GameScene --seed 7 --seconds 432 --script '{}' --prefs '{}' "
                            "--trace '{}'",
                            script.string(), prefs.string(), (dir / "trace.jsonl").string()),
                out),
        0)
        << ReadMergeOutput(dir / "err.txt");
    // The end screen, in the dump at the script's end: the final score and the best one.
    const std::string trace = ReadMergeOutput(dir / "trace.jsonl");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(trace, found, std::regex("\"text\":\"分数: ([0-9]+)\"")))
        << "no end screen";
    const int finalScore = std::stoi(found[1]);
    for (const char* english : {"\"text\":\"Game Over\"", "\"text\":\"Play again\"", "\"text\":\"Home\""}) {
        EXPECT_NE(trace.find(english), std::string::npos) << english;
    }
    EXPECT_EQ(trace.find("游戏结束"), std::string::npos) << "the end screen is still in Chinese";
    EXPECT_GT(finalScore, 0);
    ASSERT_EQ(Program(fmt::format("prefs get MaxScore --prefs '{}'", prefs.string()), out), 0)
        << ReadMergeOutput(dir / "err.txt");
    EXPECT_EQ(std::stoi(out), finalScore);
    // The host saw the start button's native advertisement and the game over's.
    int calls = 0;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        calls += event.at("kind") == "host" && event.value("method", "") == "ShowYS";
    }
    EXPECT_EQ(calls, 2);
}

} // namespace
