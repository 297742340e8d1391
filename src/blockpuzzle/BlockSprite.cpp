/*
 * Builds named pictures whose colours are read from the selected theme at each call.
 */
#include "blockpuzzle/BlockSprite.h"

#include "blockpuzzle/BlockTheme.h"

#include "engine/ui/UIBuilder.h"

namespace blockpuzzle {

BlockSprite BlockSprite::ForColour(int n) {
    // The second modulo corrects negative remainders: 0 gives index 6, name "7"; 8 gives "1".
    const int index = ((n - 1) % 7 + 7) % 7;
    const BlockTheme& theme = BlockTheme::Selected();
    return {std::to_string(index + 1),
            engine::UIBuilder::Hex(theme.palette[static_cast<std::size_t>(index)])};
}

BlockSprite BlockSprite::Bomb() {
    return {"Bomb", engine::UIBuilder::Hex(BlockTheme::Selected().bomb)};
}

} // namespace blockpuzzle
