// The built program, headless, through the shop by script: a record seeded with 1000 gems through the
// prefs subcommand buys one random bottle of the first gem page, and the store holds the result.
#include "bottle/BottlesSettings.h"

#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// A namespace of its own: the program's unity build joins this file with the other headless runs.
namespace shop_headless_run {

namespace fs = std::filesystem;
using minibox_test::ProgramPath;
using minibox_test::RunCommand;

class ShopHeadlessRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(ProgramPath())) << "build the program first: " << ProgramPath();
        dir = fs::temp_directory_path() / ("minibox-shop-run-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Prefs() const { return (dir / "prefs.sqlite3").string(); }

    std::string Command(const std::string& args) const {
        return ProgramPath().string() + " " + args + " --prefs " + Prefs();
    }

    fs::path dir;
};

TEST_F(ShopHeadlessRun, AThousandGemsBuyOneRandomBottleOfTheFirstGemPage) {
    int status = 0;
    // A partial record: what it lacks takes a fresh game's values when the game reads it.
    RunCommand(Command(R"(prefs set GameData_save_v001 string '{"Gems": 1000}')"), status);
    ASSERT_EQ(status, 0);
    std::ofstream(dir / "script.json") << R"([
        {"at": 0.5, "click": "btn-shop"},
        {"at": 1.0, "click": "btn-unlock-random"},
        {"at": 1.2, "click": "btn-unlock-random"},
        {"at": 1.5, "quit": true}
    ])";
    const std::string trace = RunCommand(Command("--headless --scene Skyhop --seed 1 --script " +
                                                 (dir / "script.json").string() + " --trace -") +
                                             " 2>/dev/null",
                                         status);
    ASSERT_EQ(status, 0) << trace;
    EXPECT_NE(trace.find("[MainMenuUI::OnShopBtnClick]"), std::string::npos) << trace;

    const std::string stored = RunCommand(Command("prefs get GameData_save_v001"), status);
    ASSERT_EQ(status, 0) << stored;
    const nlohmann::json record = nlohmann::json::parse(stored, nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << stored;
    EXPECT_EQ(record.at("Gems").get<int>(), 0) << "the second press finds the button disabled";
    const auto& catalogue = bottle::BottlesSettings::Default().bottleList;
    int unlockedOnFirstPage = 0;
    int unlockedElsewhere = 0;
    for (const nlohmann::json& state : record.at("bottlesStates")) {
        const int type = state.at("bottleType").get<int>();
        if (!state.at("isUnlocked").get<bool>() || type == 0) {
            continue;
        }
        bool onFirstPage = false;
        for (int i = 0; i < bottle::BottlesSettings::GEM_PAGE_SIZE; ++i) {
            onFirstPage =
                onFirstPage || static_cast<int>(catalogue[static_cast<std::size_t>(i)].bottleType) == type;
        }
        ++(onFirstPage ? unlockedOnFirstPage : unlockedElsewhere);
    }
    EXPECT_EQ(unlockedOnFirstPage, 1) << stored;
    EXPECT_EQ(unlockedElsewhere, 0) << stored;
}

} // namespace shop_headless_run
