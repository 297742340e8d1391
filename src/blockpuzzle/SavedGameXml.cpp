/*
 * Converts a saved game between XML text and the records the game works with. Read parses the
 * text, checks that the needed elements exist, fills a PreviousSessionData and checks its counts
 * last, so a caller gets a complete record or none. Write goes the other way by filling in a
 * template document, whose elements must all be present beforehand. Both return nullopt on failure
 * and, if the caller passed a string for it, leave the reason there.
 */
#include "blockpuzzle/SavedGameXml.h"

#include "blockpuzzle/NumberText.h"

#include <pugixml.hpp>

#include <sstream>

namespace blockpuzzle {

namespace {

// Needed whatever the mode. PlacedBombs and RemainingTime are checked in Read only for the modes
// that use them, and a save without BlockData is accepted as one with no rows.
constexpr const char* REQUIRED[] = {"ModeName",        "ShapeInfo",           "Score",
                                    "TotalRescueDone", "TotalFreeRescueDone", "MovesCount"};

// Returns false in every case, so a check can record its reason and fail in one expression. A null
// why means the caller wants no reason.
bool Fail(std::string* why, std::string reason) {
    if (why != nullptr) {
        *why = std::move(reason);
    }
    return false;
}

// A missing element is harmless here: pugixml hands back a null node whose text is an empty
// string, and that is what gets parsed.
int ChildInt(const pugi::xml_node& root, const char* name) {
    return NumberText::ParseLenient(root.child(name).text().get());
}

// True when value lies in [min, max]; else false with a reason naming the field and the range.
bool InRange(int value, int min, int max, const std::string& field, std::string* why) {
    if (value >= min && value <= max) {
        return true;
    }
    return Fail(why, field + " is " + std::to_string(value) + ", outside " + std::to_string(min) + " to " +
                         std::to_string(max));
}

// The counts of a read record, each from 0 to MAX_SAVED_COUNT.
bool CountsInRange(const PreviousSessionData& data, std::string* why) {
    constexpr int MAX = SavedGameXml::MAX_SAVED_COUNT;
    // The chain stops at the first count out of range, so why names that field and later ones are
    // not looked at.
    if (!InRange(data.score, 0, MAX, "Score", why) ||
        !InRange(data.totalRescueDone, 0, MAX, "TotalRescueDone", why) ||
        !InRange(data.totalFreeRescueDone, 0, MAX, "TotalFreeRescueDone", why) ||
        !InRange(data.remainingTime, 0, MAX, "RemainingTime", why) ||
        !InRange(data.movesCount, 0, MAX, "MovesCount", why)) {
        return false;
    }
    // A bomb off the board is skipped when the board is rebuilt; its counter still has to be a count.
    for (const PlacedBomb& bomb : data.placedBombInfo) {
        if (!InRange(bomb.bombCounter, 0, MAX, "Bomb bombCounter", why)) {
            return false;
        }
    }
    return true;
}

// As with ChildInt, an absent attribute reads as an empty string rather than a null pointer.
int AttributeInt(const pugi::xml_node& node, const char* name) {
    return NumberText::ParseLenient(node.attribute(name).value());
}

/// Replaces an element's content by one text node.
void SetText(pugi::xml_node node, const std::string& value) {
    node.text().set(value.c_str());
}

} // namespace

// Counts separators, not contents: "1,0,2" gives 3, "1,,2" also gives 3, and an empty row gives 1.
int SavedGameXml::CountItems(std::string_view row) {
    int n = 1;
    for (char c : row) {
        n += c == ',' ? 1 : 0;
    }
    return n;
}

std::optional<PreviousSessionData> SavedGameXml::Read(std::string_view text, GameMode mode,
                                                      std::string* why) {
    if (text.empty()) {
        Fail(why, "no saved game");
        return std::nullopt;
    }
    pugi::xml_document document;
    // load_buffer takes a length and parses its own copy, so the view needs no terminating zero
    // and its text stays unchanged.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        Fail(why, std::string("not XML: ") + parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    for (const char* name : REQUIRED) {
        if (!root.child(name)) {
            Fail(why, std::string("the element ") + name + " is missing");
            return std::nullopt;
        }
    }
    PreviousSessionData data;
    const auto parsedMode = ParseGameMode(root.child("ModeName").text().get());
    if (!parsedMode) {
        Fail(why, "ModeName names no mode");
        return std::nullopt;
    }
    data.currentMode = *parsedMode;
    for (pugi::xml_node row : root.child("BlockData").children("Row")) {
        data.blockGridInfo.emplace_back(row.text().get());
    }
    // No rows at all is valid and skips the size check, which also keeps front() from being called
    // on an empty list. A side of exactly MAX_BOARD_SIDE still passes.
    if (!data.blockGridInfo.empty()) {
        const int rows = static_cast<int>(data.blockGridInfo.size());
        const int columns = CountItems(data.blockGridInfo.front());
        if (rows > MAX_BOARD_SIDE || columns > MAX_BOARD_SIDE) {
            Fail(why, "the saved board is larger than " + std::to_string(MAX_BOARD_SIDE) + " cells a side");
            return std::nullopt;
        }
    }
    data.shapeInfo = root.child("ShapeInfo").text().get();
    data.score = ChildInt(root, "Score");
    data.totalRescueDone = ChildInt(root, "TotalRescueDone");
    data.totalFreeRescueDone = ChildInt(root, "TotalFreeRescueDone");
    // The mode passed in by the caller, not the ModeName read above, decides which extra elements
    // are required. An empty PlacedBombs element is fine and means no bombs; only its absence is
    // an error.
    if (IsBombMode(mode)) {
        if (!root.child("PlacedBombs")) {
            Fail(why, "the element PlacedBombs is missing");
            return std::nullopt;
        }
        for (pugi::xml_node bomb : root.child("PlacedBombs").children("Bomb")) {
            data.placedBombInfo.emplace_back(AttributeInt(bomb, "rowID"), AttributeInt(bomb, "columnID"),
                                             AttributeInt(bomb, "bombCounter"));
        }
    }
    if (IsTimedMode(mode)) {
        if (!root.child("RemainingTime")) {
            Fail(why, "the element RemainingTime is missing");
            return std::nullopt;
        }
        data.remainingTime = ChildInt(root, "RemainingTime");
    }
    data.movesCount = ChildInt(root, "MovesCount");
    // Has to come after the bombs and the remaining time are filled in, since it checks those too.
    if (!CountsInRange(data, why)) {
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> SavedGameXml::Write(std::string_view templateText, const SavedGameSnapshot& game,
                                               std::string* why) {
    pugi::xml_document document;
    if (!document.load_buffer(templateText.data(), templateText.size())) {
        Fail(why, "the board template is not XML");
        return std::nullopt;
    }
    pugi::xml_node root = document.document_element();
    // All nine are demanded even when the mode leaves PlacedBombs or RemainingTime unused. pugixml
    // silently ignores writes to a null node, so without this check a template lacking Score would
    // give a save without the score and no error.
    for (const char* name : {"ModeName", "BlockData", "ShapeInfo", "Score", "TotalRescueDone",
                             "TotalFreeRescueDone", "PlacedBombs", "RemainingTime", "MovesCount"}) {
        if (!root.child(name)) {
            Fail(why, std::string("the board template lacks ") + name);
            return std::nullopt;
        }
    }
    SetText(root.child("ModeName"), GameModeName(game.mode));
    pugi::xml_node blockData = root.child("BlockData");
    // Rows are appended in board order, and Read collects them in document order, so the order
    // survives a round trip.
    for (const auto& row : game.rows) {
        SetText(blockData.append_child("Row"), row);
    }
    SetText(root.child("ShapeInfo"), game.shapeInfo);
    SetText(root.child("Score"), std::to_string(game.score));
    SetText(root.child("TotalRescueDone"), std::to_string(game.totalRescueDone));
    SetText(root.child("TotalFreeRescueDone"), std::to_string(game.totalFreeRescueDone));
    if (IsBombMode(game.mode)) {
        pugi::xml_node bombs = root.child("PlacedBombs");
        for (const auto& bomb : game.bombs) {
            pugi::xml_node node = bombs.append_child("Bomb");
            node.append_attribute("rowID") = bomb.rowID;
            node.append_attribute("columnID") = bomb.columnID;
            node.append_attribute("bombCounter") = bomb.bombCounter;
        }
    }
    // In untimed modes the element keeps whatever the template holds, and Read does not look at it
    // for such a mode.
    if (IsTimedMode(game.mode)) {
        SetText(root.child("RemainingTime"), std::to_string(game.remainingTime));
    }
    SetText(root.child("MovesCount"), std::to_string(game.movesCount));
    // The two-space indent does not disturb reading back, because pugixml by default drops text
    // made only of whitespace between elements.
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

} // namespace blockpuzzle
