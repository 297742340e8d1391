// The built program, headless, plays level 0 from a recorded tap script to the finish, goes on from the
// game-over screen to the next level, and leaves the gems and the level number in the store.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using minibox_test::ProgramPath;
using minibox_test::RunCommand;

TEST(HeadlessLevelRun, TwoTapsClearLevelZeroAndTheRewardIsStored) {
    const fs::path program = ProgramPath();
    ASSERT_TRUE(fs::exists(program)) << "build the program first: " << program;
    const fs::path dir = fs::temp_directory_path() / ("minibox-skyhop-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Recorded taps: the first starts the game with its first kick (onto the second table), the second kick
    // lands on the third table inside the finish; then a tap on the game-over screen, which goes on to the
    // next level.
    std::ofstream(dir / "script.json") << R"([
        {"at": 0.5, "tap": [540, 1200]},
        {"at": 1.7, "tap": [540, 1200]},
        {"at": 3.6, "tap": [540, 1750]},
        {"at": 4.2, "quit": true}
    ])";
    const std::string prefs = (dir / "prefs.sqlite3").string();
    int status = 0;
    const std::string trace =
        RunCommand(program.string() + " --headless --scene Skyhop --seed 1 --prefs " + prefs + " --script " +
                       (dir / "script.json").string() + " --trace - 2>/dev/null",
                   status);
    ASSERT_EQ(status, 0) << trace;
    EXPECT_NE(trace.find("Bottle was reached the finish point"), std::string::npos) << trace;
    EXPECT_NE(trace.find("[GPC] FInish... isWon:True"), std::string::npos);
    EXPECT_EQ(trace.find("Bottle died"), std::string::npos) << trace;
    // The tap on the game-over screen took the next level, which opens in the main menu.
    EXPECT_NE(trace.find("[UIM] GameControl listen change: MainMenu old:GameFinish"), std::string::npos);
    const std::string stored =
        RunCommand(program.string() + " prefs get GameData_save_v001 --prefs " + prefs, status);
    ASSERT_EQ(status, 0) << stored;
    const nlohmann::json record = nlohmann::json::parse(stored, nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << stored;
    EXPECT_EQ(record.at("Gems").get<int>(), 25);
    EXPECT_EQ(record.at("CurrentLevel").get<int>(), 1);
    EXPECT_EQ(record.at("GamesPlayed").get<int>(), 1);
    fs::remove_all(dir);
}

} // namespace
