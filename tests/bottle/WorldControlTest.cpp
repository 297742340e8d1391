// WorldControl and its parts: how levels are built from the shipped room templates, the finish rule, the
// revive choice, the level list reader, the template check, colours by level and progress.
#include "SkyhopWorld.h"

#include "bottle/FinishTrigger.h"
#include "bottle/LevelColorData.h"
#include "bottle/LevelProgressControl.h"
#include "bottle/RandomLevelsData.h"
#include "bottle/RoomDef.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace bottle_tests {
namespace {

using bottle::RoomDef;

// Both helpers go through world, so a test calls LoadSkyhop before it uses either of them.
class WorldControlTest : public SkyhopWorld {
protected:
    std::vector<std::string> RoomNames() const {
        std::vector<std::string> names;
        for (const auto& room : world->Rooms()) {
            // Cuts the "(Clone)" ending so that the name can be compared with the template's own
            // name. A name without that ending is kept whole, because find then returns npos and
            // substr takes everything.
            std::string name = room->gameObject().name();
            names.push_back(name.substr(0, name.find("(Clone)")));
        }
        return names;
    }
    /// Builds the first assembled level (the one after the hand-made ones) from catalogue rooms.
    void BuildAssembled(std::vector<int> rooms) {
        // The first index past the hand-made prefabs. With three prefabs the level would be 3 and
        // the list would get four entries, of which 0 to 2 stay empty and back() is the entry at
        // index 3.
        const int level = static_cast<int>(world->roomsPrefabs.size());
        world->randomLevels.assign(static_cast<std::size_t>(level) + 1, {});
        world->randomLevels.back().roomsIndexes = std::move(rooms);
        // The room list and the level number are both set before SetupScene, which builds the
        // rooms from them.
        bottle::GameData::Instance().CurrentLevel = level;
        world->SetupScene();
    }
};

TEST_F(WorldControlTest, AHandMadeLevelIsChainedFromTheOriginBetweenEmptyRooms) {
    LoadSkyhop(0);
    ASSERT_EQ(RoomNames(), (std::vector<std::string>{"EmptyRoom", "Level00", "EmptyRoom"}));
    EXPECT_EQ(world->CurrentSceneType(), bottle::WorldControl::SceneType::Regular);
    const auto& rooms = world->Rooms();
    EXPECT_FLOAT_EQ(rooms[0]->transform().position().x, 0.0f);
    // Each room has to begin at the x where the one before it ends; a gap or an overlap shows up
    // with the index of the later room.
    for (std::size_t i = 1; i < rooms.size(); ++i) {
        EXPECT_FLOAT_EQ(rooms[i]->transform().position().x, rooms[i - 1]->EndPointPos().x) << i;
    }
    // The bottle starts on the start room's spawn point, whose marker is hidden.
    EXPECT_EQ(world->LastCheckpoint(), rooms[1]->SpawnPointPos());
    EXPECT_FALSE(rooms[1]->spawnPoint->gameObject().activeSelf());
    EXPECT_NEAR(bottle->transform().position().x, rooms[1]->SpawnPointPos().x, 1e-4f);
    EXPECT_EQ(rooms[1]->gameObject().GetComponentsInChildren<bottle::FinishTrigger>(true).size(), 1u);
}

TEST_F(WorldControlTest, ALastRoomWithoutAFinishGetsTheFinishRoom) {
    LoadSkyhop(0);
    struct Case {
        std::vector<int> rooms;
        std::vector<std::string> names;
    };
    // Indexes 0, 1 and 2 stand for RoomTables, RoomStools and RoomShelves. Only the last room
    // decides: ending on 2 adds nothing, while ending on 0 or 1 appends FinishRoom before the
    // closing EmptyRoom. The third case puts 2 first, where it does not count, and names 0 twice
    // to show that a repeated index gives a second room.
    const Case cases[] = {
        {{0, 1}, {"EmptyRoom", "RoomTables", "RoomStools", "FinishRoom", "EmptyRoom"}},
        {{0, 2}, {"EmptyRoom", "RoomTables", "RoomShelves", "EmptyRoom"}},
        {{2, 0, 1, 0},
         {"EmptyRoom", "RoomShelves", "RoomTables", "RoomStools", "RoomTables", "FinishRoom", "EmptyRoom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names[1]);
        BuildAssembled(c.rooms);
        EXPECT_EQ(world->CurrentSceneType(), bottle::WorldControl::SceneType::Random);
        EXPECT_EQ(RoomNames(), c.names);
        // Only rooms after the start room show their spawn point.
        EXPECT_TRUE(world->Rooms()[2]->spawnPoint->gameObject().activeSelf());
    }
}

// All cases run on one level, one after the other, so a checkpoint left over from the previous
// case would be noticed: after 16 has given 15.1, a bottle at 5.3 must go back to 5.3.
TEST_F(WorldControlTest, ReviveChoosesTheLastQualifyingPointBehindTheBottle) {
    LoadSkyhop(0);
    BuildAssembled(
        {0, 1}); // RoomTables at x 4 (spawn 5.3, save 7.8), RoomStools at x 10 (spawn 11, save 15.1)
    struct Case {
        float bottleX;
        float checkpointX;
        const char* why;
    };
    // A point counts only when its x is strictly less than the bottle's, and a later room wins
    // over an earlier one. At 12 the save point at 7.8 is behind the bottle too, but RoomStools'
    // spawn point at 11 has been passed, so 11 is chosen; its save point at 15.1 is still ahead.
    const Case cases[] = {
        {9.0f, 7.8f, "the save point behind the bottle"},
        {7.8f, 5.3f, "a save point at the bottle's x is not behind it: the room's spawn point"},
        {6.0f, 5.3f, "beyond the start room's spawn point: revived in the start room"},
        {12.0f, 11.0f, "no save point behind: the room's own spawn point"},
        {16.0f, 15.1f, "the next room's save point"},
        {5.3f, 5.3f, "no room qualifies: the start room's spawn point"},
        {1.0f, 5.3f, "behind everything: the start room's spawn point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        bottle->transform().SetPosition({c.bottleX, 1.5f, 0.0f});
        world->ReviveLevel();
        EXPECT_NEAR(world->LastCheckpoint().x, c.checkpointX, 1e-4f);
    }
}

TEST_F(WorldControlTest, ARoomTemplateWithoutItsPointsIsRefusedWithFileAndLine) {
    // The RoomDef stands on the fourth line of this text, which is the line number the message
    // must carry. It names startPoint and endPoint, so spawnPoint is the one point reported.
    const std::string text =
        "{\n  \"name\": \"Bad\",\n  \"components\": [\n    {\"type\": \"RoomDef\", \"fields\": "
        "{\"startPoint\": \"S\", \"endPoint\": \"E\"}}\n  ]\n}\n";
    EXPECT_EQ(RoomDef::CheckTemplate(text, "assets/bottle/rooms/Bad.prefab.json"),
              "assets/bottle/rooms/Bad.prefab.json:4: the room's RoomDef has no spawnPoint; every room needs "
              "startPoint, endPoint and spawnPoint");
    EXPECT_EQ(RoomDef::CheckTemplate("{\"name\": \"NoRoom\"}", "f.json"),
              "f.json:1: the room template has no RoomDef");
    EXPECT_EQ(RoomDef::CheckTemplate("{", "f.json"), "f.json:1: the room template is not JSON");
    LoadSkyhop(0);
    // Every shipped template passes.
    EXPECT_TRUE(ErrorLines().empty()) << testing::PrintToString(ErrorLines());
}

TEST_F(WorldControlTest, TheLevelListReportsABadLineAndKeepsTheRest) {
    // In order: a good line, one cut off in the middle, one with an index outside the catalogue,
    // one without the roomsIndexes key, and one with an empty list.
    const std::string text = "{\"roomsIndexes\":[3,0,7,2]}\n"
                             "{\"roomsIndexes\":[1,\n"
                             "{\"roomsIndexes\":[0,9]}\n"
                             "{\"rooms\":[1]}\n"
                             "{\"roomsIndexes\":[]}\n";
    const auto levels = bottle::RandomLevelsData::Parse(text, "assets/bottle/RandomLevels.jsonl", 8);
    // A refused line still takes its place in the list, so the lines after it keep their level
    // numbers.
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels[0].roomsIndexes, (std::vector<int>{3, 0, 7, 2}));
    EXPECT_TRUE(levels[1].roomsIndexes.empty());
    EXPECT_TRUE(levels[2].roomsIndexes.empty());
    EXPECT_TRUE(levels[4].roomsIndexes.empty());
    const auto errors = ErrorLines();
    // Three errors for five lines: the empty list on the fifth line is accepted without a message.
    ASSERT_EQ(errors.size(), 3u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("RandomLevels.jsonl:2:"), std::string::npos) << errors[0];
    // With a catalogue of 8 the valid indexes are 0 to 7.
    EXPECT_NE(errors[1].find("RandomLevels.jsonl:3: the level line names room 9, outside the catalogue of 8"),
              std::string::npos)
        << errors[1];
    EXPECT_NE(errors[2].find("RandomLevels.jsonl:4:"), std::string::npos) << errors[2];
    EXPECT_TRUE(bottle::RandomLevelsData::Parse("", "x").empty());
    // The shipped list reads cleanly.
    EXPECT_GT(bottle::RandomLevelsData::Load().size(), 3u);
}

TEST_F(WorldControlTest, ARoomIndexBeyondAnIntIsRefusedNotWrappedIntoTheCatalogue) {
    // 4294967296 and 2^64 - 1 wrap to 0 and -1 as an int: the first would quietly name room 0.
    for (const char* index : {"4294967296", "18446744073709551615", "-9223372036854775808", "-1"}) {
        SCOPED_TRACE(index);
        const std::string text = std::string("{\"roomsIndexes\":[1,") + index + "]}\n";
        const auto levels = bottle::RandomLevelsData::Parse(text, "list.jsonl", 8);
        ASSERT_EQ(levels.size(), 1u);
        // The whole line is dropped, including the valid index 1 in front of the bad one.
        EXPECT_TRUE(levels[0].roomsIndexes.empty());
        const auto errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        // The message has to show the index as it was written, so the number must not be narrowed
        // before it is reported.
        EXPECT_NE(errors[0].find(std::string("list.jsonl:1: the level line names room ") + index),
                  std::string::npos)
            << errors[0];
        // The log gathers errors across the loop; without clearing it the second index would find
        // two.
        ClearLog();
    }
}

TEST_F(WorldControlTest, ColoursGoByLevelInTurn) {
    bottle::LevelColorData table;
    table.configColors = {
        {{1, 0, 0, 1}, {1, 1, 1, 1}}, {{0, 1, 0, 1}, {1, 1, 1, 1}}, {{0, 0, 1, 1}, {1, 1, 1, 1}}};
    // The level picks its entry modulo the table size: with three entries, level 4 gives entry 1
    // (green) and level 3 gives entry 0 (red).
    EXPECT_EQ(table.ForLevel(4).wallColor, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(table.ForLevel(3).wallColor, glm::vec4(1, 0, 0, 1));
    // An empty table has nothing to take a remainder by and answers with a fixed blue.
    EXPECT_EQ(bottle::LevelColorData{}.ForLevel(7).wallColor, glm::vec4(0, 0, 1, 1));
    LoadSkyhop(1);
    Step(1);
    // The expected colour comes from the manager's own table, so the check holds whatever colours
    // that table contains.
    const glm::vec4 expected = manager->levelColors.ForLevel(1).wallColor;
    auto* wall = world->Rooms()[1]->transform().Find("Block/Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->gameObject().GetComponent<engine::MeshRenderer>()->material.colour, expected);
}

TEST_F(WorldControlTest, ProgressRunsFromTheStartToTheLastRoomsExitClamped) {
    LoadSkyhop(0);
    bottle::LevelProgressControl progress;
    // Init measures the level that is already built, so it comes after LoadSkyhop and before
    // DistanceRequired is read.
    progress.Init();
    const auto& rooms = world->Rooms();
    // Level 0 has one room between the two empty ones, so room 1 is both the start room and the
    // last room whose exit counts.
    EXPECT_FLOAT_EQ(progress.DistanceRequired, rooms[1]->EndPointPos().x - rooms[1]->SpawnPointPos().x);
    // The share is the distance over DistanceRequired, held between 0 and 1: -2 gives 0, half the
    // way gives 0.5 and three times the way gives 1.
    for (const auto& [distance, expected] : {std::pair{-2.0f, 0.0f},
                                             {progress.DistanceRequired * 0.5f, 0.5f},
                                             {progress.DistanceRequired * 3.0f, 1.0f}}) {
        progress.UpdateDistance(distance);
        EXPECT_FLOAT_EQ(progress.CurrentProgressNormalized, expected) << distance;
    }
}

} // namespace
} // namespace bottle_tests
