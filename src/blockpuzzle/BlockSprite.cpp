#include "blockpuzzle/BlockSprite.h"

#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

BlockSprite BlockSprite::ForColour(int n) {
    // Bright, well-separated hues that read on the dark board.
    static const unsigned PALETTE[7] = {0xFF5A5F, 0xFF9F1C, 0xFFD23F, 0x3DDC84, 0x2EC4F1, 0x5B6CFF, 0xC56BFF};
    const int index = ((n - 1) % 7 + 7) % 7;
    return {std::to_string(index + 1), engine::UIBuilder::Hex(PALETTE[index])};
}

BlockSprite BlockSprite::Bomb() {
    return {"Bomb", engine::UIBuilder::Hex(0x3A3A48)};
}

} // namespace blockpuzzle
