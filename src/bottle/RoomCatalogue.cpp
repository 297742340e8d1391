/*
 * Reads four members of a JSON object into a catalogue that is returned whole or not at all. Load
 * fetches the text and does the logging; Parse reports through its error argument instead.
 * ReadList and ReadPath return a problem as text, where empty means success.
 */
#include "bottle/RoomCatalogue.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bottle {

namespace {

/// The "prefab" paths of a list member; "" on success, else the problem.
std::string ReadList(const nlohmann::json& root, const char* member, std::vector<std::string>& out) {
    auto it = root.find(member);
    // An empty list is refused like a missing one, so a parsed catalogue has at least one room in
    // each list.
    if (it == root.end() || !it->is_array() || it->empty()) {
        return fmt::format("has no list \"{}\" of rooms", member);
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        // The const subscript must not be used with a missing key, so contains is asked first.
        const nlohmann::json* path =
            entry.is_object() && entry.contains("prefab") ? &entry["prefab"] : nullptr;
        if (path == nullptr || !path->is_string() || path->get<std::string>().empty()) {
            return fmt::format("\"{}\" entry {} has no \"prefab\" path", member, i);
        }
        out.push_back(path->get<std::string>());
    }
    return "";
}

// The non-empty string of one member; out is left untouched on failure.
std::string ReadPath(const nlohmann::json& root, const char* member, std::string& out) {
    auto it = root.find(member);
    if (it == root.end() || !it->is_string() || it->get<std::string>().empty()) {
        return fmt::format("has no \"{}\" path", member);
    }
    out = it->get<std::string>();
    return "";
}

} // namespace

std::optional<RoomCatalogue> RoomCatalogue::Parse(std::string_view text, const std::string& file,
                                                  std::string& error) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = fmt::format("{}: the room catalogue is not a JSON object", file);
        return std::nullopt;
    }
    RoomCatalogue catalogue;
    // The braces run the four readers from left to right before the loop sees a result. If several
    // fail, the first in this order is reported, and the partly filled catalogue is dropped.
    for (const std::string& problem : {ReadList(root, "roomsPrefabs", catalogue.roomsPrefabs),
                                       ReadList(root, "randomRooms", catalogue.randomRooms),
                                       ReadPath(root, "emptyRoomPrefab", catalogue.emptyRoomPrefab),
                                       ReadPath(root, "finishRoomPrefab", catalogue.finishRoomPrefab)}) {
        if (!problem.empty()) {
            error = fmt::format("{}: the room catalogue {}", file, problem);
            return std::nullopt;
        }
    }
    return catalogue;
}

std::optional<RoomCatalogue> RoomCatalogue::Load() {
    const std::string file = std::string("assets/") + RESOURCE;
    const std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
    if (!text) {
        engine::Log::Error("[RoomCatalogue] {} is missing", file);
        return std::nullopt;
    }
    std::string error;
    std::optional<RoomCatalogue> catalogue = Parse(*text, file, error);
    // Parse does not log, so its error is written here.
    if (!catalogue) {
        engine::Log::Error("[RoomCatalogue] {}", error);
    }
    return catalogue;
}

} // namespace bottle
