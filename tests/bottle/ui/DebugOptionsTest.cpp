/*
 * Checks the options that the debug console offers for tuning the bottle and changing the stored
 * game. A parameterised suite writes each tunable number by name, then reads it from the live
 * bottle inside its range and past both ends. The other tests cover grouping, a scene without a
 * bottle, the console's link to the options, and the actions. An action's effect is read from the
 * game data in memory, from the stored record, or from data rebuilt out of the store, which tells
 * a saved change from an unsaved one. Property tests load their scene before writing, because the
 * values live on its bottle.
 */
#include "../SkyhopWorld.h"

#include "bottle/EBottleType.h"
#include "bottle/RemoteConfig.h"
#include "bottle/ui/DebugOptions.h"
#include "bottle/ui/SkyhopScreens.h"
#include "engine/debug/DebugConsole.h"

#include <gtest/gtest.h>

#include <functional>

namespace bottle_tests {
namespace {

using bottle::BottleControl;
using bottle::DebugOptions;
using bottle::GameData;

// One tunable number and its slider. The field reader returns a float even for a whole-number
// field, so that Flips can share the test. The inside value must lie strictly between min and max,
// or the first write could not be told from a clamped one.
struct PropertyCase {
    const char* name;
    std::function<float(const BottleControl&)> field;
    float inside;
    float min;
    float max;
};

// Each property, written through the console's container, lands in its own field of the live bottle and
// nowhere else; a value beyond either end of its slider is held at that end.
class DebugOptionsProperty : public BottleWorld, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(DebugOptionsProperty, WritesItsBottleFieldWithinItsRange) {
    const PropertyCase& c = GetParam();
    LoadTables();
    const DebugOptions& options = DebugOptions::Current();
    // Set answers whether the name is known; with an unknown name the checks below would mean
    // nothing, so the test stops here.
    ASSERT_TRUE(options.Set(c.name, c.inside));
    EXPECT_FLOAT_EQ(c.field(*bottle), c.inside);
    // Get may hold an int or a float. The visit turns either into a float first, since
    // std::get<float> would throw on the int held for Flips.
    EXPECT_FLOAT_EQ(std::get<float>(engine::OptionValue(
                        std::visit([](auto v) { return static_cast<float>(v); }, *options.Get(c.name)))),
                    c.inside);
    // Ten units is enough to leave each of the ranges below. Flips asks for 15 and stays at 5,
    // then asks for -9 and stays at 1.
    options.Set(c.name, c.max + 10.0f);
    EXPECT_FLOAT_EQ(c.field(*bottle), c.max);
    options.Set(c.name, c.min - 10.0f);
    EXPECT_FLOAT_EQ(c.field(*bottle), c.min);
}

// The name serves twice: as the key given to Set and Get, and as the test's suffix. It must
// therefore be unique and made of letters, digits or underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Nine, DebugOptionsProperty,
    ::testing::Values(
        PropertyCase{"FirstKickPower", [](const BottleControl& b) { return b.firstKickPower; }, 0.7f, 0.5f,
                     1.5f},
        PropertyCase{"FirstKickX", [](const BottleControl& b) { return b.firstKickVector.x; }, 3.5f, 1.0f,
                     5.0f},
        PropertyCase{"FirstKickY", [](const BottleControl& b) { return b.firstKickVector.y; }, 6.0f, 5.0f,
                     15.0f},
        PropertyCase{"SecondKickPower", [](const BottleControl& b) { return b.secondKickPower; }, 1.25f, 0.5f,
                     1.5f},
        PropertyCase{"SecondKickX", [](const BottleControl& b) { return b.secondKickVector.x; }, 4.0f, 1.0f,
                     5.0f},
        PropertyCase{"SecondKickY", [](const BottleControl& b) { return b.secondKickVector.y; }, 14.0f, 5.0f,
                     15.0f},
        PropertyCase{"Flips", [](const BottleControl& b) { return static_cast<float>(b.flips); }, 4.0f, 1.0f,
                     5.0f},
        PropertyCase{"OvershootTime", [](const BottleControl& b) { return b.overshootTimeKoeff; }, 2.0f, 1.0f,
                     2.5f},
        PropertyCase{"Gravity", [](const BottleControl& b) { return b.gravity; }, 12.0f, 10.0f, 35.0f}),
    [](const ::testing::TestParamInfo<PropertyCase>& p) { return std::string(p.param.name); });

class DebugOptionsTest : public SkyhopWorld {};

TEST_F(DebugOptionsTest, ListsNinePropertiesInThreeCategoriesAndSevenUtilities) {
    const auto groups = DebugOptions::Current().Groups();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].category, "First Jump Settings");
    EXPECT_EQ(groups[1].category, "Second Jump Settings");
    EXPECT_EQ(groups[2].category, "General Jump Settings");
    EXPECT_EQ(groups[3].category, "Utilities");
    // The display name is a separate text from the key that Set takes, which for this property is
    // FirstKickPower.
    EXPECT_EQ(groups[0].properties[0]->displayName, "First Kick Multiplier");
    EXPECT_EQ(groups[2].properties[0]->displayName, "Flips Count");
    EXPECT_EQ(groups[2].properties[0]->kind, engine::EOptionKind::Int);
    EXPECT_EQ(DebugOptions::Current().Properties().size(), 9u);
    EXPECT_EQ(groups[3].actions.size(), 7u);
}

TEST_F(DebugOptionsTest, WithoutABottleThePropertiesReadZeroAndIgnoreWrites) {
    // An empty builder leaves the scene without a bottle. Set still returns true because the name
    // is known, and the value is dropped.
    LoadScene([](engine::Scene&) {});
    const DebugOptions& options = DebugOptions::Current();
    EXPECT_TRUE(options.Set("Gravity", 20.0f));
    EXPECT_EQ(std::get<float>(*options.Get("Gravity")), 0.0f);
    // Flips keeps its int type even with no bottle to read; std::get<int> would throw on a float.
    EXPECT_EQ(std::get<int>(*options.Get("Flips")), 0);
}

TEST_F(DebugOptionsTest, TheBottleSceneListsTheOptionsOnTheConsoleAndSeedsTheRemoteDefaults) {
    LoadScene(bottle::SkyhopScreens::BuildScene, bottle::SkyhopScene::NAME);
    Step(2);
    // Compares addresses: the console must hold the shared container itself, not a copy.
    EXPECT_EQ(engine::DebugConsole::Options(), &DebugOptions::Current());
    ASSERT_NE(bottle::RemoteConfig::Instance(), nullptr);
    EXPECT_EQ(bottle::RemoteConfig::Instance()->defaults.at("int_ad_delay"), bottle::RemoteConfig::Value(25));
}

TEST_F(DebugOptionsTest, LockBottlesSurvivesARestartDefaultIncludedUntilUnlockBottles) {
    // Unlocks and saves one bottle first, so that locking has a stored change to undo.
    GameData::Instance().SetIsUnlockedBottle(bottle::EBottleType::Bottle2, true);
    GameData::Instance().Save();
    DebugOptions::Current().LockBottles();
    GameData::ResetInstance(); // a new session reads the store again
    for (const bottle::BottleStateData& state : *GameData::Instance().bottlesStates) {
        EXPECT_FALSE(state.isUnlocked) << bottle::BottleTypeName(state.bottleType);
    }
    // No Save call stands between either action and the reset, so each action has to write the
    // store itself.
    DebugOptions::Current().UnlockBottles();
    GameData::ResetInstance();
    for (const bottle::BottleStateData& state : *GameData::Instance().bottlesStates) {
        EXPECT_TRUE(state.isUnlocked) << bottle::BottleTypeName(state.bottleType);
    }
}

TEST_F(DebugOptionsTest, Add1000GemsIsStoredAndSwitchVipTogglesWithoutSaving) {
    // Puts a record into the store before the actions, so that the IsVip read below has a saved
    // false to compare with the switched value in memory.
    GameData::Instance().Save();
    DebugOptions::Current().Add1000Gems();
    EXPECT_EQ(GameData::Instance().Gems, 1000);
    EXPECT_EQ(StoredJson()["Gems"], 1000);

    DebugOptions::Current().SwitchVIP();
    EXPECT_TRUE(GameData::Instance().IsVip);
    EXPECT_EQ(StoredJson()["IsVip"], false);
    DebugOptions::Current().SwitchVIP();
    EXPECT_FALSE(GameData::Instance().IsVip);
}

TEST_F(DebugOptionsTest, LevelActionsMoveTheStoredLevelAndRebuildIt) {
    LoadSkyhop(0);
    DebugOptions::Current().GoToPrevLevel(); // nothing below the first level
    EXPECT_EQ(GameData::Instance().CurrentLevel, 0);
    DebugOptions::Current().GoToNextLevel();
    EXPECT_EQ(GameData::Instance().CurrentLevel, 1);
    // Unlike the VIP switch, a level move is written to the store at once.
    EXPECT_EQ(StoredJson()["CurrentLevel"], 1);
    DebugOptions::Current().GoToPrevLevel();
    EXPECT_EQ(StoredJson()["CurrentLevel"], 0);
}

} // namespace
} // namespace bottle_tests
