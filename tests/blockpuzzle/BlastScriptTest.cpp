// The built program plays a whole BLAST game from a QA script (scripts/blast-game.json): from the puzzle's
// main window through the bomb help, the first-time basic help and a run of drags from the tray to the
// board, until a bomb's counter reaches 0 and the game-over window opens. The script was planned for seed 7
// at a fixed frame of 0.05 s by scripts/plan-blast-game.py, which plays it step by step against a model of
// the board; rerun that when the board's layout or the drag's lift changes.
#include "engine/data/PlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

// Named, so that a unity build batching this file with others keeps its helpers apart.
namespace blast_script_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The built program: MINIBOX_BINARY, else beside the test program's build folder (src/app/minibox).
fs::path MiniboxBinary() {
    if (const char* env = std::getenv("MINIBOX_BINARY")) {
        return env;
    }
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "app" / "minibox";
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first object of that name in a dumped object tree, depth first.
const json* FindIn(const json& node, const std::string& name) {
    if (node.value("name", "") == name) {
        return &node;
    }
    if (!node.contains("children")) {
        return nullptr;
    }
    for (const auto& child : node.at("children")) { // by reference: the result points into the tree
        if (const json* found = FindIn(child, name)) {
            return found;
        }
    }
    return nullptr;
}

class BlastScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / fmt::format("minibox-blast-{}", getpid());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(BlastScriptTest, TheScriptedGameEndsInTheGameOverWindowAndStoresItsScoreAndTheCoins) {
    const fs::path binary = MiniboxBinary();
    if (!fs::exists(binary)) {
        GTEST_SKIP() << "build the minibox target first (looked for " << binary << ")";
    }
    const fs::path script = fs::path(MINIBOX_SOURCE_DIR) / "tests/blockpuzzle/scripts/blast-game.json";
    const fs::path prefs = dir / "prefs.sqlite3";
    const fs::path trace = dir / "trace.jsonl";
    const fs::path err = dir / "err.txt";
    const std::string command = fmt::format(
        "'{}' --headless --scene puzz --script '{}' --seed 7 --fixed-dt 0.05 --prefs '{}' --trace '{}' "
        "--host scripted >/dev/null 2>'{}'",
        binary.string(), script.string(), prefs.string(), trace.string(), err.string());
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << command;
    ASSERT_EQ(WEXITSTATUS(raw), 0) << ReadFile(err);

    std::vector<std::string> errors;
    std::optional<json> lastTree;
    std::istringstream lines(ReadFile(trace));
    for (std::string line; std::getline(lines, line);) {
        json event = json::parse(line);
        if (event.at("kind") == "error") {
            errors.push_back(event.at("text"));
        } else if (event.at("kind") == "tree") {
            lastTree = std::move(event);
        }
    }
    EXPECT_THAT(errors, testing::IsEmpty());
    ASSERT_TRUE(lastTree) << "the script's dump step wrote no tree";

    // The dump: the game-over window open over the gameplay window, showing the final score.
    json scene;
    scene["children"] = lastTree->at("scenes").at(0).at("objects");
    const json* canvas = FindIn(scene, "UICanvas");
    ASSERT_NE(canvas, nullptr);
    std::vector<std::string> windows;
    for (const auto& window : canvas->at("children")) {
        if (window.at("active").get<bool>()) {
            windows.push_back(window.at("name"));
        }
    }
    EXPECT_THAT(windows, testing::ElementsAre("GamePlay", "GameOver"));
    const json* gameOver = FindIn(*canvas, "GameOver");
    ASSERT_NE(gameOver, nullptr);
    const json* scoreText = FindIn(*gameOver, "txtScore");
    ASSERT_NE(scoreText, nullptr);
    std::string digits = scoreText->at("text").get<std::string>();
    std::erase_if(digits, [](char ch) { return ch < '0' || ch > '9'; }); // "1,070" is 1070 too
    ASSERT_FALSE(digits.empty()) << scoreText->dump();
    const int shown = std::stoi(digits);
    EXPECT_GT(shown, 0);

    // The best score of the mode is the one shown, and the finished game paid its 10 coins.
    ASSERT_TRUE(engine::PlayerPrefs::Open(prefs));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BestScore_BLAST", -1), shown);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coinBalance", -1), 110);
    engine::PlayerPrefs::Close();
}

} // namespace
} // namespace blast_script_test
