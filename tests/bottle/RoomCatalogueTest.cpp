// RoomCatalogue and the shipped content it lists: a malformed catalogue is refused with what is wrong; the
// shipped one has its twenty levels and the rooms, every template builds, every room is furnished as a
// room of a home, and every kind of room object is used somewhere.
#include "SkyhopWorld.h"

#include "bottle/RoomCatalogue.h"

#include "engine/data/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace bottle_tests {
namespace {

using bottle::RoomCatalogue;

TEST(RoomCatalogue, AMalformedCatalogueIsRefusedWithWhatIsWrong) {
    // The second random room has no "difficulty" and is still accepted, so that key is optional.
    // Both lists come out as bare prefab paths in file order.
    const std::string good = R"({"roomsPrefabs": [{"prefab": "bottle/levels/A"}],
        "randomRooms": [{"prefab": "bottle/rooms/B", "difficulty": 1}, {"prefab": "bottle/rooms/C"}],
        "emptyRoomPrefab": "bottle/rooms/E", "finishRoomPrefab": "bottle/rooms/F"})";
    std::string error;
    const std::optional<RoomCatalogue> read = RoomCatalogue::Parse(good, "c.json", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->roomsPrefabs, (std::vector<std::string>{"bottle/levels/A"}));
    EXPECT_EQ(read->randomRooms, (std::vector<std::string>{"bottle/rooms/B", "bottle/rooms/C"}));
    EXPECT_EQ(read->emptyRoomPrefab, "bottle/rooms/E");
    EXPECT_EQ(read->finishRoomPrefab, "bottle/rooms/F");

    struct Case {
        std::string text;
        std::string error;
    };
    // Each text breaks one thing, and the message names the file, the key and, for a list, the
    // entry counted from 0. An empty list is refused with the same words as a missing one, an
    // empty "prefab" counts as having none, and a path that is a number reads as no path.
    const Case cases[] = {
        {"{", "c.json: the room catalogue is not a JSON object"},
        {"[1]", "c.json: the room catalogue is not a JSON object"},
        {R"({"randomRooms": [{"prefab": "x"}], "emptyRoomPrefab": "e", "finishRoomPrefab": "f"})",
         "c.json: the room catalogue has no list \"roomsPrefabs\" of rooms"},
        {R"({"roomsPrefabs": [], "randomRooms": [{"prefab": "x"}], "emptyRoomPrefab": "e",
             "finishRoomPrefab": "f"})",
         "c.json: the room catalogue has no list \"roomsPrefabs\" of rooms"},
        {R"({"roomsPrefabs": [{"prefab": "a"}], "randomRooms": [{"prefab": "x"}, {"difficulty": 2}],
             "emptyRoomPrefab": "e", "finishRoomPrefab": "f"})",
         "c.json: the room catalogue \"randomRooms\" entry 1 has no \"prefab\" path"},
        {R"({"roomsPrefabs": [{"prefab": ""}], "randomRooms": [{"prefab": "x"}], "emptyRoomPrefab": "e",
             "finishRoomPrefab": "f"})",
         "c.json: the room catalogue \"roomsPrefabs\" entry 0 has no \"prefab\" path"},
        {R"({"roomsPrefabs": [{"prefab": "a"}], "randomRooms": [{"prefab": "x"}], "emptyRoomPrefab": 3,
             "finishRoomPrefab": "f"})",
         "c.json: the room catalogue has no \"emptyRoomPrefab\" path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared afresh for each case, so a message left by an earlier one cannot satisfy the
        // comparison below.
        std::string problem;
        EXPECT_FALSE(RoomCatalogue::Parse(c.text, "c.json", problem));
        EXPECT_EQ(problem, c.error);
    }
}

/// The template's JSON from the source tree's assets.
nlohmann::json Template(const std::string& path) {
    // With exceptions switched off, text that does not parse gives a discarded value instead of
    // throwing here. A file that cannot be opened leaves the text empty and ends the same way;
    // Collect then throws, because value() works only on objects.
    std::ifstream in(std::filesystem::path(MINIBOX_SOURCE_DIR) / "assets" / (path + ".prefab.json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

/// Every component type and furniture kind in the tree.
void Collect(const nlohmann::json& node, std::set<std::string>& types, std::set<std::string>& kinds) {
    // A node without "components" or "children" reads as an empty array, which also ends the
    // recursion at the leaves. The names are added to the caller's sets, so one pair of sets
    // gathers the whole tree.
    for (const nlohmann::json& c : node.value("components", nlohmann::json::array())) {
        types.insert(c.value("type", ""));
        if (c.value("type", "") == "FurnitureModel") {
            // A FurnitureModel entry must have a "fields" object, since indexing a const JSON
            // value with a missing key is not checked. A model that names no kind is counted as
            // "block".
            kinds.insert(c["fields"].value("kind", "block"));
        }
    }
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        Collect(child, types, kinds);
    }
}

class ShippedRooms : public SkyhopWorld {};

TEST_F(ShippedRooms, EveryLevelAndRoomBuildsAndIsARoomOfAHome) {
    const std::optional<RoomCatalogue> catalogue = RoomCatalogue::Load();
    ASSERT_TRUE(catalogue);
    // These are lower bounds, so adding levels or rooms keeps the test passing while removing some
    // below the bound fails it.
    EXPECT_GE(catalogue->roomsPrefabs.size(), 20u);
    EXPECT_GE(catalogue->randomRooms.size(), 24u);
    LoadSkyhop(0);
    std::vector<std::string> all = catalogue->roomsPrefabs;
    all.insert(all.end(), catalogue->randomRooms.begin(), catalogue->randomRooms.end());
    std::set<std::string> types;
    std::set<std::string> kinds;
    for (const std::string& path : all) {
        SCOPED_TRACE(path);
        // The built object only proves that the template instantiates without logged errors. What
        // the room contains is read from its JSON further down.
        engine::GameObject* room = engine::Resources::Instantiate(path);
        ASSERT_NE(room, nullptr);
        EXPECT_TRUE(ErrorLines().empty()) << testing::PrintToString(ErrorLines());
        engine::Destroy(room);
        const nlohmann::json json = Template(path);
        // The sets for one room start empty, so furniture of an earlier room cannot make a bare
        // one pass. They are merged into the totals only after the room's own checks.
        std::set<std::string> roomTypes;
        std::set<std::string> roomKinds;
        Collect(json, roomTypes, roomKinds);
        // A wall with a window, a picture or a door, and furniture to hop along.
        EXPECT_TRUE(roomKinds.count("window") + roomKinds.count("picture") + roomKinds.count("door") > 0);
        // Distinct kinds are counted, not pieces, and the wall item counts too: a window, a table
        // and three chairs make 3, while a window and five tables make 2.
        EXPECT_GE(roomKinds.size(), 3u);
        types.insert(roomTypes.begin(), roomTypes.end());
        kinds.insert(roomKinds.begin(), roomKinds.end());
    }
    // The names must match the "type" strings in the templates letter for letter, including the
    // spelling of "FaillingChair". A set holds a name once, so count is 1 however many rooms use
    // it and 0 when none does.
    for (const char* type :
         {"HorizontalMover", "VerticalMover", "CleanerMover", "BreakRightMover", "ShelfObject",
          "SkateboardMover", "FaillingChair", "RoomToaster", "DeskFanBlow", "RoomLamp", "RoomMicrowave",
          "RoomLoudspeaker", "GroundCollisionSound", "ColliderSound", "RoomObjectResetter", "CandyMachine",
          "PositionOffsetRandomizer"}) {
        EXPECT_EQ(types.count(type), 1u) << type << " is used by no level or room";
    }
    // The same check across all templates for furniture kinds, so a kind may be missing from many
    // rooms as long as one level or room has it.
    for (const char* kind : {"table", "shelf", "chair", "sofa", "bed", "lamp", "toaster", "fan", "skateboard",
                             "loudspeaker", "microwave", "cleaner"}) {
        EXPECT_EQ(kinds.count(kind), 1u) << "no " << kind << " furnishes a level or room";
    }
}

} // namespace
} // namespace bottle_tests
