#pragma once
// PuzzLook: the puzzle's object templates built in code: the board cell, the board background, the shapes
// and the explosion effects. Sizes are canvas units.
#include "blockpuzzle/ShapeBlockList.h"

#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace blockpuzzle {

class PuzzLook {
public:
    static constexpr float CELL_SIZE = 100.0f;
    static constexpr float CELL_STEP = 105.0f;

    /// A cell: a shadowed empty square carrying a Block, its picture on the first child and the bomb
    /// counter text under that; one explosion per colour.
    static engine::GameObject* MakeCell(engine::Transform& parent);
    /// The board's background panel.
    static engine::GameObject* MakeBoardPanel(engine::Transform& parent);
    /// A shape of the catalogue entry under parent: a root carrying ShapeInfo (hit by presses) and one
    /// block object "Block-r-c" per block, laid out on the board's cell step.
    static engine::GameObject* MakeShape(engine::Transform& parent, const ShapeBlockSpawn& entry);
    /// A burst of colour index (0 to 6) that fades and removes itself.
    static engine::GameObject* MakeExplosion(engine::Transform& parent, int colourIndex);

    static glm::vec4 Background();
    static glm::vec4 Panel();
    static glm::vec4 Ink();
    static glm::vec4 Accent();
};

} // namespace blockpuzzle
