/*
 * Turns catalogue JSON into checked shape entries. Load fetches the text and hands it to Parse,
 * which reads each entry through ReadTemplate and ReadInt. Any fault throws CatalogueError, so
 * Parse returns either a complete list or nothing. Load is the one place that catches the error,
 * logs it and substitutes a playable catalogue.
 */
#include "blockpuzzle/ShapeBlockList.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace blockpuzzle {

namespace {

// A negative fallback marks the key as required: BlockID and colour pass -1, while
// spawnProbability passes 1 and may be left out. The fallback is used for an absent key only; a
// present value of the wrong type or range still throws.
int ReadInt(const nlohmann::json& entry, const char* key, int fallback, const std::string& where) {
    if (!entry.contains(key)) {
        if (fallback < 0) {
            throw CatalogueError(fmt::format("{}: \"{}\" is missing", where, key));
        }
        return fallback;
    }
    const auto& value = entry.at(key);
    if (!value.is_number_integer()) {
        throw CatalogueError(fmt::format("{}: \"{}\" must be an integer", where, key));
    }
    // Read as long long and range-checked before the cast, so a huge number is refused instead of
    // being cut down to a plausible int.
    const auto n = value.get<long long>();
    if (n < 0 || n > 1000000) {
        throw CatalogueError(fmt::format("{}: \"{}\" must be between 0 and 1000000", where, key));
    }
    return static_cast<int>(n);
}

ShapeTemplate ReadTemplate(const nlohmann::json& entry, const std::string& where) {
    ShapeTemplate shape;
    shape.colour = ReadInt(entry, "colour", -1, where);
    // ReadInt lets 0 through, but colours are numbered from 1, so the narrower range is checked
    // here.
    if (shape.colour < 1 || shape.colour > ShapeBlockList::COLOUR_COUNT) {
        throw CatalogueError(
            fmt::format("{}: \"colour\" must be 1 to {}", where, ShapeBlockList::COLOUR_COUNT));
    }
    if (!entry.contains("blocks") || !entry.at("blocks").is_array() || entry.at("blocks").empty()) {
        throw CatalogueError(fmt::format("{}: \"blocks\" must be a non-empty list of [row, column]", where));
    }
    std::set<std::pair<int, int>> seen;
    for (const auto& block : entry.at("blocks")) {
        if (!block.is_array() || block.size() != 2 || !block[0].is_number_integer() ||
            !block[1].is_number_integer()) {
            throw CatalogueError(fmt::format("{}: each block must be [row, column]", where));
        }
        const auto r = block[0].get<long long>();
        const auto c = block[1].get<long long>();
        // Rows and columns run from 0 to 4. The check comes before the narrowing to int, so the
        // casts below cannot change a value.
        if (r < 0 || c < 0 || r >= ShapeBlockList::MAX_SHAPE_SIDE || c >= ShapeBlockList::MAX_SHAPE_SIDE) {
            throw CatalogueError(fmt::format("{}: block [{}, {}] lies outside the {}×{} shape area", where, r,
                                             c, ShapeBlockList::MAX_SHAPE_SIDE,
                                             ShapeBlockList::MAX_SHAPE_SIDE));
        }
        const std::pair<int, int> cell{static_cast<int>(r), static_cast<int>(c)};
        // insert reports false for a cell already seen. The set serves only this test;
        // shape.blocks keeps the listed order, on which the choice of the first block depends.
        if (!seen.insert(cell).second) {
            throw CatalogueError(fmt::format("{}: block [{}, {}] is listed twice", where, r, c));
        }
        shape.blocks.push_back(cell);
    }
    // front() is valid because an empty list was refused above. Only the first block is held to
    // this rule: [[0, 1], [1, 0]] passes, [[1, 0], [0, 1]] does not.
    if (shape.blocks.front().first != 0) {
        throw CatalogueError(fmt::format("{}: the first block must lie in row 0", where));
    }
    return shape;
}

} // namespace

// A linear search. Parse refuses repeated ids, so a parsed list has at most one match; the pointer
// refers into ShapeBlocks and is invalidated when that vector reallocates.
const ShapeBlockSpawn* ShapeBlockList::Find(int id) const {
    for (const auto& entry : ShapeBlocks) {
        if (entry.BlockID == id) {
            return &entry;
        }
    }
    return nullptr;
}

ShapeBlockList ShapeBlockList::Parse(std::string_view text, const std::string& source) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, and also a number too large for a double ("1e400"), which the library reports
        // as out of range rather than as a parse error.
        throw CatalogueError(fmt::format("{}: not JSON ({})", source, e.what()));
    }
    if (!document.is_object() || !document.contains("shapes") || !document.at("shapes").is_array()) {
        throw CatalogueError(fmt::format("{}: expected an object with a \"shapes\" list", source));
    }
    ShapeBlockList list;
    std::set<int> ids;
    bool anyWeight = false;
    const auto& shapes = document.at("shapes");
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // The prefix for this entry's error messages, with its position counted from 0 rather than
        // its BlockID, which may be the faulty value.
        const std::string where = fmt::format("{}: shape {}", source, i);
        if (!shapes[i].is_object()) {
            throw CatalogueError(where + ": must be an object");
        }
        ShapeBlockSpawn entry;
        entry.BlockID = ReadInt(shapes[i], "BlockID", -1, where);
        if (!ids.insert(entry.BlockID).second) {
            throw CatalogueError(fmt::format("{}: BlockID {} is used twice", where, entry.BlockID));
        }
        entry.spawnProbability = ReadInt(shapes[i], "spawnProbability", 1, where);
        entry.shapeBlock = ReadTemplate(shapes[i], where);
        anyWeight = anyWeight || entry.spawnProbability > 0;
        list.ShapeBlocks.push_back(std::move(entry));
    }
    // With every weight at 0 the pool would have nothing to deal. An empty "shapes" list ends here
    // too, since the flag is never set.
    if (!anyWeight) {
        throw CatalogueError(source + ": no shape has a positive spawnProbability");
    }
    return list;
}

ShapeBlockList ShapeBlockList::Load(const std::string& path) {
    // A missing asset is thrown inside the try so that it takes the same fallback path as a
    // malformed one.
    try {
        const auto text = engine::Resources::LoadText(path);
        if (!text) {
            throw CatalogueError(path + ": the catalogue asset is missing");
        }
        return Parse(*text, path);
    } catch (const CatalogueError& e) {
        engine::Log::Error(
            fmt::format("[BlockShapeSpawner] bad shape catalogue, using single cells: {}", e.what()));
        ShapeBlockList fallback;
        // BlockID 0, colour 1, a single block at row 0, column 0, and weight 1: it meets the same
        // rules Parse enforces.
        fallback.ShapeBlocks.push_back({0, {1, {{0, 0}}}, 1});
        return fallback;
    }
}

} // namespace blockpuzzle
