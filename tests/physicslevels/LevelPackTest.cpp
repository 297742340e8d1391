// Reading the pack: the order by file name, and the refusals of a malformed level, an unknown component or
// field, a level without its Level or its goal, and a water level without a drain: each is reported with its
// file and line, and the pack goes on without it.
#include "LevelsWorld.h"

#include "engine/data/Prefab.h"
#include "physicslevels/LevelPack.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace levels_test {
namespace pack_test {

// One refused file: its full text and what the report must contain. The text is a std::string
// because most rows are generated.
struct BadLevel {
    const char* name;
    std::string text;
    const char* expected; // a fragment of the error line, after "<file>:<line>: "
};

// Builds a level that is valid with a drain and differs only by the drain without one, so a
// refusal can have no other cause.
json WaterLevel(bool drain) {
    std::vector<json> parts = {
        {{"name", "Tap"},
         {"components", {{{"type", "LevelWater"}, {"fields", {{"WaterItem", "physicslevels/WaterDrop"}}}}}}},
        Trigger("Cup", {0, -3}, {2, 1}, {{{"type", "LevelWaterTrigger"}}})};
    if (drain) {
        parts.push_back(Trigger("Drain", {0, -6}, {9, 0.2f}, {}, "CleaWater"));
    }
    return LevelJson("Water", "Water", parts);
}

// Each row damages a sound level in one place. children[1] is the first part listed, as LevelJson
// puts another child ahead of it, and components[1] of the goal follows its collider. In the
// malformed row the stray comma stands on the third line, hence ":3:". The others are dumped with
// indentation, so they span several lines and a line number means something.
std::vector<BadLevel> BadLevels() {
    json unknownField = ReachLevel("B");
    unknownField["children"][1]["components"][1]["fields"] = {{"Nmu", 3}};
    json unknownComponent = ReachLevel("B");
    // The type is misspelt with one g, yet the expected fragment has the right spelling: the
    // report must suggest the known name and not just repeat the wrong one.
    unknownComponent["children"][1]["components"][1] = {{"type", "LevelClearTrigerCount"}};
    json noLevel = ReachLevel("B");
    // Emptying the root's components removes the Level among them.
    noLevel["components"] = json::array();
    json noGoal = LevelJson("B", "Eat", {Body("Ball", {0, 0}, "Item")});
    json missingDrop = WaterLevel(true);
    // Built with its drain, so the missing template is the only thing wrong.
    missingDrop["children"][1]["components"][0]["fields"]["WaterItem"] = "physicslevels/NoSuchDrop";
    json badTitle = ReachLevel("B");
    // The title is given in Chinese only, and the report must name the absent "en" key.
    badTitle["components"][0]["fields"]["LeveName"] = {{"zh", "只有中文"}};
    return {
        {"Malformed", "{\"name\": \"B\",\n \"children\": [\n  {\"name\": \"x\",]\n}", ":3:"},
        {"UnknownComponent", unknownComponent.dump(1), "LevelClearTriggerCount"},
        {"UnknownField", unknownField.dump(1), "Nmu"},
        {"NoLevel", noLevel.dump(1), "has no Level component"},
        {"NoGoal", noGoal.dump(1), "has no goal"},
        {"WaterWithoutDrain", WaterLevel(false).dump(1), "no drain"},
        {"MissingDropTemplate", missingDrop.dump(1), "names no template 'physicslevels/NoSuchDrop'"},
        {"TitleInOneLanguage", badTitle.dump(1), "\"en\""},
    };
}

class RefusedLevel : public LevelsWorld, public ::testing::WithParamInterface<BadLevel> {};

// The bad file sorts between two good ones, so the test shows that reading goes on past it and
// that the neighbours keep their order.
TEST_P(RefusedLevel, IsReportedWithItsFileAndLineAndThePackGoesOnWithoutIt) {
    WriteLevel("00", ReachLevel("L0"));
    WriteText("01-bad", GetParam().text);
    WriteLevel("02", ReachLevel("L2"));
    const auto pack = physicslevels::LevelPack::Load();
    // This one has to be an ASSERT, since the lines below index into the pack.
    ASSERT_EQ(pack.size(), 2u);
    EXPECT_EQ(pack[0]->name(), "L0");
    EXPECT_EQ(pack[1]->name(), "L2");
    const auto errors = ErrorLines();
    ASSERT_FALSE(errors.empty());
    // The lines are joined because one damaged level may give several errors and the fragment may
    // stand in any of them.
    const std::string all = fmt::format("{}", fmt::join(errors, "\n"));
    // MatchesRegex compares the whole string, so the pattern needs a wildcard at both ends.
    EXPECT_THAT(all, ::testing::MatchesRegex(".*levels/01-bad\\.prefab\\.json:[0-9]+: .*")) << all;
    EXPECT_THAT(all, ::testing::HasSubstr(GetParam().expected)) << all;
}

INSTANTIATE_TEST_SUITE_P(LevelPack, RefusedLevel, ::testing::ValuesIn(BadLevels()),
                         [](const auto& c) { return std::string(c.param.name); });

// The files are written in reverse, so neither the order of creation nor luck can give A, B, C.
// The text file and the JSON in the subfolder must be passed over silently, without an error line.
TEST_F(LevelsWorld, ThePackIsOrderedByFileNameAndSkipsOtherFiles) {
    WriteLevel("10-c", ReachLevel("C"));
    WriteLevel("02-b", ReachLevel("B"));
    WriteLevel("01-a", ReachLevel("A"));
    std::ofstream(root / "levels" / "notes.txt") << "not a level";
    fs::create_directories(root / "levels" / "solutions");
    std::ofstream(root / "levels" / "solutions" / "01-a.json") << "[]";
    std::vector<std::string> names;
    for (const auto& level : physicslevels::LevelPack::Load()) {
        names.push_back(level->name());
    }
    EXPECT_THAT(names, ::testing::ElementsAre("A", "B", "C"));
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

// No level is written, so the manager runs with no current level. Restart and win must both cope
// with that, and the 2.5 s carry the scene past the moment when a next level would load.
TEST_F(LevelsWorld, AnEmptyPackIsReportedAndTheSceneStillRuns) {
    Boot(0);
    EXPECT_THAT(ErrorLines(), ::testing::Contains(::testing::HasSubstr("holds no playable level")));
    Manager().Restart();
    Manager().LevelComplete();
    StepSeconds(2.5);
    EXPECT_EQ(Manager().CurrLevel.Get(), nullptr);
}

TEST_F(LevelsWorld, TheShippedPackReadsWhole) {
    // Leaves the fixture's own folder for the assets in the source tree, so this test reads the
    // real levels.
    engine::Resources::SetRoot(fs::path(MINIBOX_SOURCE_DIR) / "assets");
    const auto pack = physicslevels::LevelPack::Load();
    // The count is fixed, so a level dropped by a refusal is noticed; adding or removing a level
    // means changing it here.
    EXPECT_EQ(pack.size(), 12u);
    EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

} // namespace pack_test
} // namespace levels_test
