#pragma once
// ScoreRules: the numbers of the play rules that do not depend on the board.
#include <string>

namespace blockpuzzle {

class ScoreRules {
public:
    /// Points per block of a placed shape.
    static constexpr int POINTS_PER_BLOCK = 10;
    /// The bonus for clearing k lines at once: 100, 300, 600, 1000, then k × 300; 0 for k ≤ 0.
    static int LineBonus(int k);
    /// The line-clear sound for k lines (1 to 4; five or more share the fourth).
    static std::string LineClearSoundName(int k);
    /// True when the m-th placement of a bomb game places a new bomb (5, 10, 14 … 30, 33 … 48, 50, 52 …).
    static bool ShouldPlaceBomb(int moveCount);
};

} // namespace blockpuzzle
