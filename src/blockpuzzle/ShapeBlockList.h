#pragma once
// ShapeBlockList: a shape catalogue. Each entry (ShapeBlockSpawn) gives a catalogue id, the shape's
// template (its colour and block layout) and a weight. Catalogues are JSON text assets:
//   {"shapes": [{"BlockID": 0, "colour": 1, "spawnProbability": 2, "blocks": [[0, 0], [0, 1]]}, …]}
// Every block is [row, column] within the shape, rows counted downward; the first block must lie in
// row 0, because a drop lands the shape with that block on the cell under the drag ray.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace blockpuzzle {

/// The layout of one shape template: its colour number (1 to COLOUR_COUNT) and its blocks in order.
struct ShapeTemplate {
    int colour = 1;
    std::vector<std::pair<int, int>> blocks; // (row, column), first block in row 0
};

/// One catalogue entry.
struct ShapeBlockSpawn {
    int BlockID = 0;
    ShapeTemplate shapeBlock;
    /// Weight in the pool; default 1; 0 keeps the shape out of the pool.
    int spawnProbability = 1;
};

/// A malformed catalogue, with the asset path and the entry at fault in the message.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ShapeBlockList {
public:
    /// Number of shape colours (and of explosion effects).
    static constexpr int COLOUR_COUNT = 7;
    /// A shape fits in this many rows and columns.
    static constexpr int MAX_SHAPE_SIDE = 5;

    std::vector<ShapeBlockSpawn> ShapeBlocks;

    /// The first entry whose BlockID is id, or nullptr.
    const ShapeBlockSpawn* Find(int id) const;

    /// Reads and validates a catalogue's JSON text; throws CatalogueError naming `source` and the fault.
    static ShapeBlockList Parse(std::string_view text, const std::string& source);
    /// Loads the text asset at path and parses it. A missing or malformed catalogue is logged as an error
    /// and replaced by a one-cell catalogue, so a game can still be played.
    static ShapeBlockList Load(const std::string& path);
};

} // namespace blockpuzzle
