#pragma once
// PlacedBomb: a bomb carried through a saved game.

namespace blockpuzzle {

struct PlacedBomb {
    int rowID = 0;
    int columnID = 0;
    int bombCounter = 0;

    PlacedBomb() = default;
    /// The three values in saved order.
    PlacedBomb(int _rowID, int _columnID, int _bombCounter)
        : rowID(_rowID), columnID(_columnID), bombCounter(_bombCounter) {}
    bool operator==(const PlacedBomb&) const = default;
};

} // namespace blockpuzzle
