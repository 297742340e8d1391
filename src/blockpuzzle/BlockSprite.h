#pragma once
// BlockSprite: a picture of the puzzle, drawn by shape: its name (a shape colour's number, "1" to "7", or
// "Bomb") and its colour.
#include <glm/vec4.hpp>

#include <string>

namespace blockpuzzle {

struct BlockSprite {
    std::string name;
    glm::vec4 colour{1.0f};

    /// The picture of shape colour n (1 to 7); other numbers wrap into that range.
    static BlockSprite ForColour(int n);
    /// The picture of a bomb cell.
    static BlockSprite Bomb();
    bool operator==(const BlockSprite&) const = default;
};

} // namespace blockpuzzle
