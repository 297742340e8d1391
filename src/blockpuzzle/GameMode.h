#pragma once
// GameMode: the five ways to play. The value is stored as an int; the name ends the per-mode preference keys
// (BestScore_BLAST, GameProgressBLAST…) and is written into the saved game.
#include <optional>
#include <string>
#include <string_view>

namespace blockpuzzle {

enum class GameMode { CLASSIC = 1, TIMED = 2, BLAST = 3, ADVANCE = 4, CHALLENGE = 5 };

/// Every mode in value order.
inline constexpr GameMode ALL_GAME_MODES[] = {GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST,
                                              GameMode::ADVANCE, GameMode::CHALLENGE};

/// The mode's name as it appears in preference keys and saved games ("CLASSIC", "BLAST"…).
std::string GameModeName(GameMode mode);
/// The mode of that exact name, or none.
std::optional<GameMode> ParseGameMode(std::string_view name);
/// True in the modes that place bombs and keep the tray full (BLAST, CHALLENGE).
bool IsBombMode(GameMode mode);
/// True in the modes whose saved game carries the remaining time (TIMED, CHALLENGE).
bool IsTimedMode(GameMode mode);
/// True in the modes that deal from the extended catalogue (ADVANCE, CHALLENGE).
bool UsesExtendedCatalogue(GameMode mode);

} // namespace blockpuzzle
