#pragma once
// PuzzLook: the puzzle's object templates built in code: the board cell, the board background (a rim round
// a sunk well), the shapes, the explosion effects and the bevelled tile every block is drawn as. Sizes are
// canvas units. Block colours come from BlockSprite only.
#include "blockpuzzle/ShapeBlockList.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class GameObject;
class Image;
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
    /// The app's background pattern (faint rings and dots in a checker, as on the hub) under everything
    /// else of a window's content, reaching past the content on every side so tall and wide screens are
    /// covered too.
    static engine::GameObject* MakeBackdropPattern(engine::Transform& content);
    /// A shape of the catalogue entry under parent: a root carrying ShapeInfo (hit by presses) and one
    /// block object "Block-r-c" per block, laid out on the board's cell step.
    static engine::GameObject* MakeShape(engine::Transform& parent, const ShapeBlockSpawn& entry);
    /// A burst of colour index (0 to 6) that fades and removes itself.
    static engine::GameObject* MakeExplosion(engine::Transform& parent, int colourIndex);
    /// A bright tile of that colour with a bevel (the logo's and the mode icons' blocks).
    static engine::Image* MakeTile(engine::Transform& parent, const std::string& name, glm::vec2 at,
                                   float side, glm::vec4 colour);
    /// Draws a light band along the top edge and a shaded band along the bottom edge of a rounded image
    /// (each `depth` of its height), kept at the image's opacity by a TileShine.
    static void AddBevel(engine::Image& face, float depth, float light = 0.32f, float shade = 0.28f);

    static glm::vec4 Background();
    static glm::vec4 Panel();
    static glm::vec4 Ink();
    static glm::vec4 Accent();
    /// The colour of an empty cell and of wells sunk into panels.
    static glm::vec4 Well();
    /// Secondary text (captions, descriptions) and the score gold.
    static glm::vec4 SoftInk();
    static glm::vec4 Gold();
};

} // namespace blockpuzzle
