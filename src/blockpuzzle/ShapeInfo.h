#pragma once
// ShapeInfo: a tray shape. Its blocks are the descendants named "<any>-<row>-<column>" (for example
// Block-1-0), read in hierarchy order; the first is the reference block the drag ray starts from.
#include "blockpuzzle/BlockSprite.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace blockpuzzle {

/// One block of a shape: its object and its row and column within the shape.
struct ShapeBlock {
    engine::Ref<engine::GameObject> block;
    int rowID = 0;
    int columnID = 0;
    ShapeBlock() = default;
    ShapeBlock(engine::GameObject* _block, int _rowID, int _columnID)
        : block(_block), rowID(_rowID), columnID(_columnID) {}
};

class ShapeInfo : public engine::Component {
public:
    /// Catalogue id of the shape; equals its catalogue entry's BlockID.
    int ShapeID = 0;
    ShapeBlock firstBlock;
    /// The first block's picture; also what the board cells get when the shape is placed.
    BlockSprite blockImage;
    int startOffsetX = 0;
    int startOffsetY = 0;
    std::vector<ShapeBlock> ShapeBlocks;

    /// Reads the blocks at once, so a shape made this frame can already be tested for a fit.
    void Awake() override;
    void Start() override;
    /// Reads the blocks from the descendants' names; a shape without any keeps an empty list.
    void CreateBlockList();

private:
    void Setup();
};

} // namespace blockpuzzle
