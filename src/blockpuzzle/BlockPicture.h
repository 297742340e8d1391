#pragma once
// BlockPicture: names the picture an image of the puzzle shows (the image itself only knows a colour).
#include "blockpuzzle/BlockSprite.h"

#include "engine/core/Component.h"

namespace blockpuzzle {

class BlockPicture : public engine::Component {
public:
    /// The picture on this object's image.
    BlockSprite sprite;
};

} // namespace blockpuzzle
