#pragma once
// BlockSprite: a picture of the puzzle, drawn by shape: its name (a shape colour's number, "1" to "7", or
// "Bomb") and its colour. The colours come from the block theme in use (BlockTheme::Selected), so blocks
// made after a change of theme take the new colours.
#include <glm/vec4.hpp>

#include <string>

namespace blockpuzzle {

struct BlockSprite {
    std::string name;
    glm::vec4 colour{1.0f};

    /// The picture of shape colour n (1 to 7) in the theme in use; other numbers wrap into that range.
    static BlockSprite ForColour(int n);
    /// The picture of a bomb cell in the theme in use.
    static BlockSprite Bomb();
    bool operator==(const BlockSprite&) const = default;
};

} // namespace blockpuzzle
