/*
 * Turns a text of JSON lines into levels. Load fetches the resource and hands it to Parse, which
 * cuts out one line at a time and has ReadLine fill a level from it. ReadLine returns its problem
 * as text, empty on success, and Parse logs it.
 */
#include "bottle/RandomLevelsData.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>

namespace bottle {

namespace {

/// The level of one line, or an error text.
std::string ReadLine(std::string_view line, int catalogueSize, RandomLevel& level) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return "is not a JSON object";
    }
    auto it = json.find("roomsIndexes");
    if (it == json.end() || !it->is_array()) {
        return "has no \"roomsIndexes\" array";
    }
    for (const nlohmann::json& index : *it) {
        if (!index.is_number_integer()) {
            return "has a room index that is not an integer";
        }
        // Compared before narrowing: a number beyond an int would wrap into the catalogue.
        const bool inRange = index.is_number_unsigned()
                                 ? index.get<std::uint64_t>() < static_cast<std::uint64_t>(INT_MAX)
                                 : index.get<std::int64_t>() >= 0 && index.get<std::int64_t>() < INT_MAX;
        // A negative catalogueSize, the default, skips the second test. With a size of 3, index 2
        // passes and 3 is refused.
        if (!inRange || (catalogueSize >= 0 && index.get<std::int64_t>() >= catalogueSize)) {
            return fmt::format("names room {}, outside the catalogue of {} rooms", index.dump(),
                               catalogueSize);
        }
        level.roomsIndexes.push_back(index.get<int>());
    }
    return "";
}

} // namespace

std::vector<RandomLevel> RandomLevelsData::Load() {
    const std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
    if (!text) {
        return {};
    }
    return Parse(*text, std::string("assets/") + RESOURCE);
}

std::vector<RandomLevel> RandomLevelsData::Parse(std::string_view text, const std::string& file,
                                                 int catalogueSize) {
    std::vector<RandomLevel> levels;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        // Without a further newline, end is the text's size, so this lands one past it and ends
        // the loop.
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A blank line in the middle is not skipped: it goes to ReadLine, is reported and takes a
        // level number.
        if (line.find_first_not_of(" \t") == std::string_view::npos && at >= text.size()) {
            break; // the newline that ends the last line
        }
        RandomLevel level;
        if (std::string problem = ReadLine(line, catalogueSize, level); !problem.empty()) {
            engine::Log::Error("{}:{}: the level line {}; the level has no rooms", file, lineNumber, problem);
            // ReadLine stores indices as it goes, so [4, 7, "x"] leaves 4 and 7 behind; they are
            // dropped here.
            level.roomsIndexes.clear();
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

} // namespace bottle
