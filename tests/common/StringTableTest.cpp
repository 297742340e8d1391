// The app's one language and the string tables that follow it: texts in the stored language, the Chinese
// fallback, a missing key shown as itself with one warning, and malformed files reported, not fatal.
#include "common/StringTable.h"
#include "common/AppLanguage.h"

#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using common::AppLanguage;
using common::ELanguage;
using engine::PlayerPrefs;

// Each test gets its own directory of table files and points the resource root at it, so tables
// must be created inside the test, after SetUp.
class StringTableTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The process id keeps test processes running side by side out of each other's files.
        // Anything left under the same name is removed first.
        root = std::filesystem::temp_directory_path() / ("minibox_strings_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "game" / "strings");
        // One key with both languages and one with Chinese only, for the fallback.
        Write("a.json", R"({"play": {"zh": "开始游戏", "en": "Play"}, "only-zh": {"zh": "只有中文"}})");
        // Two faults at entry level: a value that is not an object, and an object with one text
        // that is a number. The file itself parses.
        Write("b.json", R"({"bad": "not an object", "odd": {"zh": 7, "en": "Odd"}})");
        // An array cut off in the middle, so the whole file is unusable.
        Write("c.json", "[1, 2");
        engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        TestWorld::TearDown();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before a table reads it.
        std::ofstream(root / "game" / "strings" / name) << text;
    }
    std::filesystem::path root;
};

TEST_F(StringTableTest, TextsFollowTheStoredLanguageWithChineseAsTheFallback) {
    struct Case {
        const char* stored; // nullptr: nothing stored
        ELanguage language;
        const char* play;
        const char* onlyChinese;
    };
    const Case cases[] = {
        {nullptr, ELanguage::Chinese, "开始游戏", "只有中文"},
        {"en", ELanguage::English, "Play", "只有中文"},
        {"zh", ELanguage::Chinese, "开始游戏", "只有中文"},
        {"fr", ELanguage::Chinese, "开始游戏", "只有中文"}, // a code this build does not know
    };
    // One table serves all cases, so a language change has to show without a Reload.
    common::StringTable table("Game", "game/strings");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        if (c.stored) {
            PlayerPrefs::SetString("puzzLanguage", c.stored);
        } else {
            // An absent key is a case of its own: it must give Chinese, just as the unknown code
            // does.
            PlayerPrefs::DeleteKey("puzzLanguage");
        }
        EXPECT_EQ(AppLanguage::Current(), c.language);
        // The same table answers in the new language at once: nothing is cached per language.
        EXPECT_EQ(table.Tr("play"), c.play);
        EXPECT_EQ(table.Tr("only-zh"), c.onlyChinese);
    }
}

TEST_F(StringTableTest, SettingTheLanguageStoresItUnderThePuzzlesKey) {
    AppLanguage::Set(ELanguage::English);
    EXPECT_EQ(PlayerPrefs::GetString("puzzLanguage"), "en");
    AppLanguage::Set(ELanguage::Chinese);
    EXPECT_EQ(PlayerPrefs::GetString("puzzLanguage"), "zh");
}

TEST_F(StringTableTest, AMissingKeyShowsAsItselfWithOneWarningAndBadFilesAreReported) {
    common::StringTable table("Game", "game/strings");
    EXPECT_EQ(table.Tr("nope"), "nope");
    EXPECT_EQ(table.Tr("nope"), "nope");
    // Two lookups of the same key, one warning: repeats stay quiet so that a text looked up often
    // does not flood the log.
    EXPECT_EQ(CountLogsContaining("[Game] no text for 'nope' in game/strings/"), 1);
    // The malformed entry was left out, so its key behaves like a missing one.
    EXPECT_EQ(table.Tr("bad"), "bad");
    // The Chinese text of this entry is the faulty one, so its good text is visible in English.
    PlayerPrefs::SetString("puzzLanguage", "en");
    EXPECT_EQ(table.Tr("odd"), "Odd"); // the entry's good text stays
    // One error per fault, with the healthy file absent from the list. The order is left open, and
    // the warnings about missing keys do not count as errors.
    EXPECT_THAT(ErrorLines(),
                testing::UnorderedElementsAre(
                    "[Game] game/strings/b: 'bad' is not an object of language texts",
                    "[Game] game/strings/b: 'odd.zh' is not a string",
                    "[Game] game/strings/c: not a JSON object of texts; its texts are skipped"));
    // Reload reads the files again and warns again.
    Write("a.json", R"({"nope": {"en": "Found"}})");
    table.Reload();
    EXPECT_EQ(table.Tr("nope"), "Found");
    // The rewritten file no longer has this key. Reload must drop the old texts and not merge the
    // new ones into them.
    EXPECT_EQ(table.Tr("play"), "play");
}

TEST(Formatted, FillsEachPlaceInOrder) {
    EXPECT_EQ(common::Formatted("第{}关", {"3"}), "第3关");
    // Values beyond the last place are ignored.
    EXPECT_EQ(common::Formatted("{} of {}", {"1", "2", "3"}), "1 of 2");
    // A place without a value stays in the text as it is.
    EXPECT_EQ(common::Formatted("{} and {}", {"1"}), "1 and {}");
    EXPECT_EQ(common::Formatted("no place", {"1"}), "no place");
}

} // namespace
