#pragma once
// HubProgress: how far the player has got in each game, read from the keys the games store, for the hub's
// cards. Each answer is empty until there is progress to show: no key, a best score of 0, the first level,
// or a value that cannot be read (a damaged store is reported once per read and never written here).
//
//   block puzzle   the highest "BestScore_" + mode of the five modes
//   merge game     "MaxScore"
//   physics levels "Level", the index of the level to open next, shown counted from 1
//   bottle game    "CurrentLevel" of the player record "GameData_save_v001", shown counted from 1
#include <optional>
#include <string>

namespace hub {

enum class EHubGame { Skyhop, Puzz, Merge, Physics };

class HubProgress {
public:
    /// The puzzle's best score over its modes, when above 0.
    static std::optional<long long> PuzzBestScore();
    /// The merge game's best score, when above 0.
    static std::optional<long long> MergeMaxScore();
    /// The number (from 1) of the physics level the game opens next, once past the first.
    static std::optional<long long> PhysicsNextLevel();
    /// The number (from 1) of the bottle game's current level, once past the first.
    static std::optional<long long> SkyhopLevel();

    /// The card's progress line in the app's language ("最高分 3,010", "Next: level 5"); empty when there
    /// is none.
    static std::string Text(EHubGame game);
    /// Digits grouped by thousands with ",": 3010 → "3,010".
    static std::string Grouped(long long value);
};

} // namespace hub
