/*
 * Pure functions of a count: the result depends on nothing but the argument.
 */
#include "blockpuzzle/ScoreRules.h"

namespace blockpuzzle {

int ScoreRules::LineBonus(int k) {
    switch (k) {
    case 1:
        return 100;
    case 2:
        return 300;
    case 3:
        return 600;
    case 4:
        return 1000;
    default:
        return k >= 5 ? k * 300 : 0;
    }
}

std::string ScoreRules::LineClearSoundName(int k) {
    if (k <= 1) {
        return "line_clear_1";
    }
    return "line_clear_" + std::to_string(k >= 4 ? 4 : k);
}

// Each band counts from the last bomb of the band before, so the gap shrinks from 5 to 4, 3 and 2;
// 33 passes because (33 - 30) % 3 is 0.
bool ScoreRules::ShouldPlaceBomb(int m) {
    if (m < 1) {
        return false;
    }
    if (m <= 10) {
        return m % 5 == 0;
    }
    if (m <= 30) {
        return (m - 10) % 4 == 0;
    }
    if (m <= 48) {
        return (m - 30) % 3 == 0;
    }
    return m % 2 == 0;
}

} // namespace blockpuzzle
