#pragma once
// GameOverReason: why a game is ending.

namespace blockpuzzle {

enum class GameOverReason { OUT_OF_MOVES = 0, BOMB_COUNTER_ZERO = 1, TIME_OVER = 2 };

} // namespace blockpuzzle
