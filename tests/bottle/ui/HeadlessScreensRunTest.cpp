// The built program, headless, through the screens by script: a lost level revived by a watched video
// from the second-chance screen, and a won level whose game-over video adds 100 gems to the stored record.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using minibox_test::ProgramPath;
using minibox_test::RunCommand;

/// A scratch folder with a store of its own; runs the scene Skyhop on a script and reads the record.
class HeadlessScreensRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(ProgramPath())) << "build the program first: " << ProgramPath();
        dir = fs::temp_directory_path() / ("minibox-screens-run-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// The trace of a run on this script.
    std::string Run(const std::string& script) {
        std::ofstream(dir / "script.json") << script;
        int status = 0;
        const std::string trace =
            RunCommand(ProgramPath().string() + " --headless --scene Skyhop --seed 1 --prefs " + Prefs() +
                           " --script " + (dir / "script.json").string() + " --trace - 2>/dev/null",
                       status);
        EXPECT_EQ(status, 0) << trace;
        return trace;
    }

    nlohmann::json Record() {
        int status = 0;
        const std::string stored =
            RunCommand(ProgramPath().string() + " prefs get GameData_save_v001 --prefs " + Prefs(), status);
        EXPECT_EQ(status, 0) << stored;
        return nlohmann::json::parse(stored, nullptr, false);
    }

    std::string Prefs() const { return (dir / "prefs.sqlite3").string(); }

    static bool Has(const std::string& trace, const std::string& text) {
        return trace.find(text) != std::string::npos;
    }

    fs::path dir;
};

TEST_F(HeadlessScreensRun, ALostLevelIsRevivedByAVideoFromTheSecondChanceScreen) {
    // Two kicks at once overshoot the second table; the bottle falls to the floor at about 1.9 s. The
    // revive is pressed inside the 3 s offer, the host reports the video watched, and two more taps reach
    // the finish from the checkpoint.
    const std::string trace = Run(R"([
        {"at": 0.5, "tap": [540, 1200]},
        {"at": 0.8, "tap": [540, 1200]}, {"at": 0.8, "tap": [540, 1200]},
        {"at": 3.0, "click": "btn-revive"},
        {"at": 3.3, "host": {"object": "ShowADManager", "method": "RewardCallBack", "arg": ""}},
        {"at": 3.8, "tap": [540, 1200]},
        {"at": 5.0, "tap": [540, 1200]},
        {"at": 7.0, "quit": true}
    ])");
    EXPECT_TRUE(Has(trace, "[GPC] FInish... isWon:False")) << trace;
    EXPECT_TRUE(Has(trace, "[SecondChanceScreen::OnSecondChanceClick] Second chance"));
    EXPECT_TRUE(Has(trace, R"("method":"ShowVideo")"));
    EXPECT_TRUE(Has(trace, "[UIM] GameControl listen change: GamePlay old:GameFinish"));
    EXPECT_TRUE(Has(trace, "[GPC] FInish... isWon:True"));
    // Neither the decline nor the end of the countdown came: no game-over screen for the lost attempt.
    EXPECT_FALSE(Has(trace, "[SecondChanceScreen::OnNoThanksBtnClick] No ads"));
    const nlohmann::json record = Record();
    ASSERT_FALSE(record.is_discarded());
    // The won attempt's reward, added half a second after its finish.
    EXPECT_EQ(record.at("Gems").get<int>(), 25);
}

TEST_F(HeadlessScreensRun, AWonLevelsRewardVideoAddsAHundredGemsToTheStoredRecord) {
    const std::string trace = Run(R"([
        {"at": 0.5, "tap": [540, 1200]},
        {"at": 1.7, "tap": [540, 1200]},
        {"at": 3.4, "click": "btn-reward"},
        {"at": 3.6, "host": {"object": "ShowADManager", "method": "RewardCallBack", "arg": ""}},
        {"at": 4.4, "tap": [540, 1750]},
        {"at": 5.0, "quit": true}
    ])");
    EXPECT_TRUE(Has(trace, "[GPC] FInish... isWon:True")) << trace;
    EXPECT_TRUE(Has(trace, R"("method":"ShowVideo")"));
    EXPECT_TRUE(Has(trace, "[UIM] GameControl listen change: MainMenu old:GameFinish"));
    const nlohmann::json record = Record();
    ASSERT_FALSE(record.is_discarded());
    EXPECT_EQ(record.at("Gems").get<int>(), 25 + 100);
    EXPECT_EQ(record.at("CurrentLevel").get<int>(), 1);
    EXPECT_EQ(record.at("GamesPlayed").get<int>(), 1);
}

} // namespace
