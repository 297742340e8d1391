#pragma once
// ShapeBlockPool: the shuffled deck of catalogue ids the tray is dealt from. One pass of the deck deals each
// id shapeBlockPoolCount × spawnProbability times; an empty deck is rebuilt and reshuffled before a deal.
#include "blockpuzzle/ShapeBlockList.h"

#include <optional>
#include <vector>

namespace blockpuzzle {

class ShapeBlockPool {
public:
    /// Copies of each entry per unit of weight.
    int shapeBlockPoolCount = 1;
    /// The ids still to deal, next first.
    std::vector<int> ids;

    /// Rebuilds the deck from the catalogue in catalogue order, then shuffles it.
    void Rebuild(const ShapeBlockList& catalogue);
    /// Appends blockID shapeBlockPoolCount × probability times (nothing when that is 0 or less).
    void Add(int blockID, int probability);
    /// Takes the next id off the deck, rebuilding it first when empty; none when the catalogue gives nothing.
    std::optional<int> Deal(const ShapeBlockList& catalogue);
    /// Fisher–Yates on the game's seedable generator, so a seeded headless run is reproducible.
    static void Shuffle(std::vector<int>& items);
};

} // namespace blockpuzzle
