#pragma once
// SavedGameXml: the saved game's XML text, read and written with pugixml.
//
// The root element holds ModeName, BlockData (one Row per board row), ShapeInfo, Score, TotalRescueDone,
// TotalFreeRescueDone, PlacedBombs (one Bomb per bomb with rowID, columnID, bombCounter), RemainingTime and
// MovesCount. Numbers are plain decimal integers, read leniently (text that is not a number reads as 0).
#include "blockpuzzle/PreviousSessionData.h"

#include <optional>
#include <string>
#include <string_view>

namespace blockpuzzle {

/// What SaveGame writes: the live game in the saved form.
struct SavedGameSnapshot {
    GameMode mode = GameMode::CLASSIC;
    std::vector<std::string> rows;
    std::string shapeInfo;
    int score = 0;
    int totalRescueDone = 0;
    int totalFreeRescueDone = 0;
    std::vector<PlacedBomb> bombs;
    int movesCount = 0;
    /// Seconds left; written in the timed modes only.
    int remainingTime = 0;
};

class SavedGameXml {
public:
    /// The largest board side a saved game may describe; larger records are refused as unreadable.
    static constexpr int MAX_BOARD_SIDE = 20;
    /// The largest score, counter or time a saved game may hold: far beyond any game, yet adding a move's
    /// points or counting a move can never overflow what it was read into.
    static constexpr int MAX_SAVED_COUNT = 1'000'000'000;

    /// Reads a saved game of `mode`. None (with the reason in `why`, when given) for text that is empty,
    /// not XML, lacks a required element, names no mode, describes a board wider or taller than
    /// MAX_BOARD_SIDE, or a count below 0 or above MAX_SAVED_COUNT (a bomb's place is not a count: one off
    /// the board is skipped later); PlacedBombs is read in the bomb modes only, RemainingTime in the timed
    /// ones.
    static std::optional<PreviousSessionData> Read(std::string_view text, GameMode mode,
                                                   std::string* why = nullptr);
    /// Fills the template (which must hold every element, BlockData and PlacedBombs empty) with the game.
    /// None, with the reason in `why`, when the template is unusable.
    static std::optional<std::string> Write(std::string_view templateText, const SavedGameSnapshot& game,
                                            std::string* why = nullptr);
    /// The number of comma-separated items in a row text ("" has one empty item).
    static int CountItems(std::string_view row);
};

} // namespace blockpuzzle
