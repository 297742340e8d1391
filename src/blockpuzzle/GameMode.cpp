/*
 * Maps each mode to its stored name and back, and tells which rule groups a mode belongs to:
 * CHALLENGE is in all three groups, CLASSIC in none.
 */
#include "blockpuzzle/GameMode.h"

namespace blockpuzzle {

std::string GameModeName(GameMode mode) {
    switch (mode) {
    case GameMode::CLASSIC:
        return "CLASSIC";
    case GameMode::TIMED:
        return "TIMED";
    case GameMode::BLAST:
        return "BLAST";
    case GameMode::ADVANCE:
        return "ADVANCE";
    case GameMode::CHALLENGE:
        return "CHALLENGE";
    }
    // Reached only by a value outside the enum, such as an int cast to GameMode.
    return "CLASSIC";
}

std::optional<GameMode> ParseGameMode(std::string_view name) {
    for (GameMode mode : ALL_GAME_MODES) {
        if (GameModeName(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

bool IsBombMode(GameMode mode) {
    return mode == GameMode::BLAST || mode == GameMode::CHALLENGE;
}

bool IsTimedMode(GameMode mode) {
    return mode == GameMode::TIMED || mode == GameMode::CHALLENGE;
}

bool UsesExtendedCatalogue(GameMode mode) {
    return mode == GameMode::ADVANCE || mode == GameMode::CHALLENGE;
}

} // namespace blockpuzzle
