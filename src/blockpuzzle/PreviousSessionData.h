#pragma once
// PreviousSessionData: a saved game as read back (see SavedGameXml for the format).
#include "blockpuzzle/GameMode.h"
#include "blockpuzzle/PlacedBomb.h"

#include <string>
#include <vector>

namespace blockpuzzle {

struct PreviousSessionData {
    GameMode currentMode = GameMode::CLASSIC;
    /// One text per board row, top first: the cells' catalogue ids joined with ",", −1 for empty.
    std::vector<std::string> blockGridInfo;
    /// The tray: one id per slot joined with ",", −1 for an empty slot.
    std::string shapeInfo;
    int score = 0;
    int totalRescueDone = 0;
    int totalFreeRescueDone = 0;
    /// Not stored; kept for the record's shape.
    int coinsEarned = 0;
    /// Bombs of the bomb modes, in board order.
    std::vector<PlacedBomb> placedBombInfo;
    /// Seconds left (timed modes); a resumed game continues from it.
    int remainingTime = 0;
    int movesCount = 0;
};

} // namespace blockpuzzle
