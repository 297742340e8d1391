#pragma once
// RoomCatalogue: the shipped lists of room templates, read from one asset (written by
// tools/bottle/make_rooms.py): "roomsPrefabs" (the hand-made levels, in level order), "randomRooms" (the
// catalogue assembled levels pick from by position), "emptyRoomPrefab" and "finishRoomPrefab". Entries are
// objects with a "prefab" path; their other members (difficulty, kinds, planned jumps) are for the
// authoring tools.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bottle {

struct RoomCatalogue {
    static constexpr const char* RESOURCE = "bottle/RoomCatalogue.json";

    std::vector<std::string> roomsPrefabs;
    std::vector<std::string> randomRooms;
    std::string emptyRoomPrefab;
    std::string finishRoomPrefab;

    /// Reads the shipped catalogue; none (with an error naming the file) when it is missing or malformed.
    static std::optional<RoomCatalogue> Load();
    /// The catalogue in the text, or none with `error` set to "<file>: <problem>".
    static std::optional<RoomCatalogue> Parse(std::string_view text, const std::string& file,
                                              std::string& error);
};

} // namespace bottle
