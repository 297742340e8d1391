/*
 * Builds the puzzle's visual objects from plain UI images: cells, board panel, shapes, explosions
 * and the backdrop. Each builder hangs a root under the given parent, adds its children in drawing
 * order and returns the root, leaving placement to the caller. Blocks, tiles and cell pictures
 * share AddBevel for their light and shaded bands, and MakeCell stores MakeExplosion in its Block
 * as one factory per colour. Decorative images have raycastTarget off, so they do not catch
 * presses.
 */
#include "blockpuzzle/PuzzLook.h"

#include "blockpuzzle/AutoDestroy.h"
#include "blockpuzzle/Block.h"
#include "blockpuzzle/BlockPicture.h"
#include "blockpuzzle/ShapeInfo.h"
#include "blockpuzzle/TileShine.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

#include <algorithm>

namespace blockpuzzle {

using engine::UIBuilder;

glm::vec4 PuzzLook::Background() {
    return UIBuilder::Hex(0x1B1F3B);
}
glm::vec4 PuzzLook::Panel() {
    return UIBuilder::Hex(0x2A2F57);
}
glm::vec4 PuzzLook::Ink() {
    return UIBuilder::Hex(0xFFFFFF);
}
glm::vec4 PuzzLook::Accent() {
    return UIBuilder::Hex(0xFF8A3D);
}
// MakeCell paints the empty square with this. The well in MakeBoardPanel has its own, lighter
// colour, so a change here does not reach it.
glm::vec4 PuzzLook::Well() {
    return UIBuilder::Hex(0x161A35);
}
glm::vec4 PuzzLook::SoftInk() {
    return UIBuilder::Hex(0xB8BEEA);
}
glm::vec4 PuzzLook::Gold() {
    return UIBuilder::Hex(0xFFD23F);
}

// Takes the face's size and corner radius as they are at the call, so both must be set before.
// depth is a share of the height: 0.16 on a 94-unit block gives bands about 15 units high.
void PuzzLook::AddBevel(engine::Image& face, float depth, float light, float shade) {
    // Each band is the face's own rounded shape turned a quarter and cut by a horizontal fill, so it hugs
    // the face's corners exactly: turned +90 degrees the fill's left start lies along the bottom edge.
    const glm::vec2 size = UIBuilder::Rect(face.gameObject()).rect().size;
    auto* shine = face.gameObject().AddComponent<TileShine>();
    shine->tile = &face;
    const struct {
        const char* name;
        glm::vec3 rgb;
        float alpha;
        float origin;
    } bands[] = {{"Light", glm::vec3(1.0f), light, 1.0f}, {"Shade", glm::vec3(0.0f), shade, 0.0f}};
    for (const auto& b : bands) {
        // Width and height are swapped because of the quarter turn below: for a face 200 wide and
        // 100 high the band is made 100 by 200 and covers 200 by 100 once turned.
        engine::Image* band = UIBuilder::MakeImage(face.transform(), b.name,
                                                   {.anchor = {0.5f, 0.5f},
                                                    .position = {0, 0},
                                                    .size = {size.y, size.x},
                                                    .colour = glm::vec4(b.rgb, b.alpha),
                                                    .shape = engine::ESpriteShape::RoundedRect,
                                                    .radius = face.cornerRadius});
        band->raycastTarget = false;
        band->fillMethod = engine::EImageFill::Horizontal;
        band->fillAmount = depth;
        // Origin 0 fills from the left end, which the turn brings to the bottom, for the shade;
        // origin 1 fills from the right end, which comes to the top, for the light.
        band->fillOrigin = b.origin;
        band->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        // The band's own alpha goes along with it, since that is its strength on a fully opaque
        // face and cannot be read back once the band has been dimmed.
        shine->bands.push_back({band, b.alpha});
    }
    // Runs after both bands are listed, so that they match the face's opacity from the start and
    // not only after a later update.
    shine->Follow();
}

engine::Image* PuzzLook::MakeTile(engine::Transform& parent, const std::string& name, glm::vec2 at,
                                  float side, glm::vec4 colour) {
    // The corner radius grows with the side, so tiles of different sizes keep the same look: a
    // side of 100 gives a radius of 16.
    engine::Image* tile = UIBuilder::MakeImage(parent, name,
                                               {.anchor = {0.5f, 0.5f},
                                                .position = at,
                                                .size = {side, side},
                                                .colour = colour,
                                                .shape = engine::ESpriteShape::RoundedRect,
                                                .radius = side * 0.16f});
    tile->raycastTarget = false;
    AddBevel(*tile, 0.16f);
    return tile;
}

engine::GameObject* PuzzLook::MakeCell(engine::Transform& parent) {
    // The cell's own image is the empty-cell shadow; the picture on its first child shows the fill.
    engine::Image* shadow = UIBuilder::MakeImage(parent, "Block",
                                                 {.anchor = {0.5f, 0.5f},
                                                  .position = {0, 0},
                                                  .size = {CELL_SIZE, CELL_SIZE},
                                                  .colour = Well(),
                                                  .shape = engine::ESpriteShape::RoundedRect,
                                                  .radius = 16});
    shadow->raycastTarget = false;
    engine::GameObject& cell = shadow->gameObject();
    // Starts fully clear, so a new cell shows only the shadow square. At 94 units against the
    // cell's 100 it leaves a rim of 3 units on each side.
    engine::Image* picture = UIBuilder::MakeImage(cell.transform(), "Image",
                                                  {.anchor = {0.5f, 0.5f},
                                                   .position = {0, 0},
                                                   .size = {CELL_SIZE - 6, CELL_SIZE - 6},
                                                   .colour = glm::vec4(0.0f),
                                                   .shape = engine::ESpriteShape::RoundedRect,
                                                   .radius = 14});
    picture->raycastTarget = false;
    engine::Text* counter = UIBuilder::MakeText(picture->transform(), "Counter",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 0},
                                                 .size = {CELL_SIZE, CELL_SIZE},
                                                 .text = "",
                                                 .fontSize = 52,
                                                 .colour = Ink()});
    // Shown with the counter, so only on bombs: a warning ring round the number and a lit fuse.
    UIBuilder::MakeImage(counter->transform(), "Fuse",
                         {.anchor = {0.5f, 0.5f},
                          .position = {0, 0},
                          .size = {CELL_SIZE - 18, CELL_SIZE - 18},
                          .colour = UIBuilder::Hex(0xFF5A5F),
                          .shape = engine::ESpriteShape::Ring,
                          .radius = 6})
        ->raycastTarget = false;
    // The centre of the spark lies about 42 units from the middle on the diagonal, just beyond the
    // fuse ring's half width of 41, so it sits on the ring's upper right edge.
    UIBuilder::MakeImage(counter->transform(), "Spark",
                         {.anchor = {0.5f, 0.5f},
                          .position = {30, 30},
                          .size = {20, 20},
                          .colour = Gold(),
                          .shape = engine::ESpriteShape::Circle})
        ->raycastTarget = false;
    // Hiding the counter hides the fuse and spark too, because they are its children; activating
    // it brings back all three.
    counter->gameObject().SetActive(false);
    // After the counter, which must stay the picture's first child; the bands keep clear of its centre.
    AddBevel(*picture, 0.16f);
    auto* block = cell.AddComponent<Block>();
    // The factories are stored by zero-based colour index, the same index MakeExplosion takes.
    // colour is captured by value because the loop variable is gone by the time a factory runs.
    for (int colour = 0; colour < ShapeBlockList::COLOUR_COUNT; ++colour) {
        block->explosion.push_back([colour](engine::Transform& at) { return MakeExplosion(at, colour); });
    }
    return &cell;
}

// The side comes to 900 / 0.92, about 978 units, which is 900 once drawn at 0.92. The grid spans 7
// steps of 105 plus one cell of 100, so 835, leaving 32.5 units of margin on each side. The
// panel's own image is clear: what shows is the rim and the well above it.
engine::GameObject* PuzzLook::MakeBoardPanel(engine::Transform& parent) {
    // Drawn at a scale of 0.92 behind the 835-unit grid, so it is sized to leave a margin round the cells.
    const float side = (8 * CELL_STEP + 60) / 0.92f;
    // The board generator shifts the panel 10 units down; the rim and the well inside it are shifted back
    // up so they sit centred round the cells. The well is darker than the rim: the cells sit sunk in it.
    engine::Image* panel = UIBuilder::MakeImage(parent, "BoardPanel",
                                                {.anchor = {0.5f, 0.5f},
                                                 .position = {0, 0},
                                                 .size = {side, side},
                                                 .colour = glm::vec4(0.0f),
                                                 .shape = engine::ESpriteShape::RoundedRect,
                                                 .radius = 44});
    panel->raycastTarget = false;
    // Divided by the panel's scale because the children are scaled with it: about 10.87 local
    // units become the 10 units needed to undo the shift.
    const glm::vec2 centre{0.0f, 10.0f / 0.92f};
    engine::Image* rim = UIBuilder::MakeImage(panel->transform(), "Rim",
                                              {.anchor = {0.5f, 0.5f},
                                               .position = centre,
                                               .size = {side, side},
                                               .colour = UIBuilder::Hex(0x3A4180),
                                               .shape = engine::ESpriteShape::RoundedRect,
                                               .radius = 44});
    rim->raycastTarget = false;
    // Made after the rim so that it is drawn over it. Being 16 units smaller, it leaves 8 units of
    // rim visible on each side, before the panel's scale.
    engine::Image* well = UIBuilder::MakeImage(panel->transform(), "Well",
                                               {.anchor = {0.5f, 0.5f},
                                                .position = centre,
                                                .size = {side - 16, side - 16},
                                                .colour = UIBuilder::Hex(0x242A52),
                                                .shape = engine::ESpriteShape::RoundedRect,
                                                .radius = 38});
    well->raycastTarget = false;
    return &panel->gameObject();
}

engine::GameObject* PuzzLook::MakeShape(engine::Transform& parent, const ShapeBlockSpawn& entry) {
    // Block positions count from 0, so the box is the highest index plus one each way. Starting at
    // 1 gives a box of one cell even for an entry without blocks.
    int rows = 1;
    int columns = 1;
    for (const auto& [r, c] : entry.shapeBlock.blocks) {
        rows = std::max(rows, r + 1);
        columns = std::max(columns, c + 1);
    }
    const glm::vec2 size{CELL_STEP * static_cast<float>(columns), CELL_STEP * static_cast<float>(rows)};
    // The root is a clear image so a press anywhere on the shape's box hits the object carrying ShapeInfo.
    engine::Image* root = UIBuilder::MakeImage(parent, "Shape-" + std::to_string(entry.BlockID),
                                               {.anchor = {0.5f, 0.5f},
                                                .position = {0, 0},
                                                .size = size,
                                                .colour = glm::vec4(0.0f),
                                                .shape = engine::ESpriteShape::Rect});
    const BlockSprite sprite = BlockSprite::ForColour(entry.shapeBlock.colour);
    for (const auto& [r, c] : entry.shapeBlock.blocks) {
        // Centres the blocks on the root, with row 0 at the top because y points up. Three columns
        // land at x = -105, 0 and 105; two rows land at y = 52.5 and -52.5.
        const glm::vec2 at{(static_cast<float>(c) - (static_cast<float>(columns) - 1) * 0.5f) * CELL_STEP,
                           ((static_cast<float>(rows) - 1) * 0.5f - static_cast<float>(r)) * CELL_STEP};
        engine::Image* image =
            UIBuilder::MakeImage(root->transform(), "Block-" + std::to_string(r) + "-" + std::to_string(c),
                                 {.anchor = {0.5f, 0.5f},
                                  .position = at,
                                  .size = {CELL_SIZE - 6, CELL_SIZE - 6},
                                  .colour = sprite.colour,
                                  .shape = engine::ESpriteShape::RoundedRect,
                                  .radius = 14});
        // Presses must pass through the blocks to the root, which carries the ShapeInfo.
        image->raycastTarget = false;
        AddBevel(*image, 0.16f);
        image->gameObject().AddComponent<BlockPicture>()->sprite = sprite;
    }
    auto* info = root->gameObject().AddComponent<ShapeInfo>();
    info->ShapeID = entry.BlockID;
    // Called last, when all the block children exist under the root and the ID is set.
    info->CreateBlockList();
    return &root->gameObject();
}

// colourIndex counts from 0 while BlockSprite::ForColour and the object's name count from 1, so
// index 0 makes "Explosion-1".
engine::GameObject* PuzzLook::MakeExplosion(engine::Transform& parent, int colourIndex) {
    // Sized for the cell's local scale of 75: a 1.6-unit ring becomes a 120-unit burst.
    const BlockSprite sprite = BlockSprite::ForColour(colourIndex + 1);
    engine::Image* ring = UIBuilder::MakeImage(parent, "Explosion-" + std::to_string(colourIndex + 1),
                                               {.anchor = {0.5f, 0.5f},
                                                .position = {0, 0},
                                                .size = {1.6f, 1.6f},
                                                .colour = sprite.colour,
                                                .shape = engine::ESpriteShape::Ring,
                                                .radius = 0.3f});
    ring->raycastTarget = false;
    engine::Image* core = UIBuilder::MakeImage(ring->transform(), "Core",
                                               {.anchor = {0.5f, 0.5f},
                                                .position = {0, 0},
                                                .size = {1.0f, 1.0f},
                                                .colour = UIBuilder::Hex(0xFFFFFF, 0.9f),
                                                .shape = engine::ESpriteShape::Circle});
    core->raycastTarget = false;
    // The tweens' callbacks hold Refs and test them, because the burst may be destroyed, for
    // instance with its cell, before the fades have ended.
    engine::Ref<engine::Image> ringRef(ring);
    engine::Ref<engine::Image> coreRef(core);
    engine::Tweens::Fade(
        ring, [ringRef] { return ringRef ? ringRef->color.a : 0.0f; },
        [ringRef](const float& a) {
            if (ringRef) {
                ringRef->color.a = a;
            }
        },
        0.0f, 0.45f);
    // The core is clear after 0.25 s, before its growth ends at 0.3 s and well before the ring has
    // faded at 0.45 s, so the flash goes first and the ring lingers.
    engine::Tweens::Fade(
        core, [coreRef] { return coreRef ? coreRef->color.a : 0.0f; },
        [coreRef](const float& a) {
            if (coreRef) {
                coreRef->color.a = a;
            }
        },
        0.0f, 0.25f);
    engine::Tweens::Scale(core->transform(), 1.8f, 0.3f);
    // Sits on the ring, the root of the burst, so that removing it takes the core along.
    ring->gameObject().AddComponent<AutoDestroy>();
    return &ring->gameObject();
}

engine::GameObject* PuzzLook::MakeBackdropPattern(engine::Transform& content) {
    // The layer measures 8 x 240 = 1920 by 12 x 240 = 2880 units, centred on the content.
    constexpr float TILE = 240.0f;
    constexpr int COLUMNS = 8;
    constexpr int ROWS = 12;
    engine::GameObject* layer =
        UIBuilder::MakeRect(content, "Pattern", {0.5f, 0.5f}, {0, 0}, {COLUMNS * TILE, ROWS * TILE});
    // First sibling means drawn first, so everything else in the content lies over the pattern,
    // whenever it was added.
    layer->transform().SetAsFirstSibling();
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < COLUMNS; ++x) {
            // An even sum of column and row gives a large ring, an odd one a small dot, so
            // neighbours along a row or column always differ.
            const bool ring = (x + y) % 2 == 0;
            // The half puts each mark in the middle of its tile: columns run from x = -840 to 840
            // and rows from y = -1320 to 1320, half a tile inside the layer's edges.
            const glm::vec2 at{(static_cast<float>(x) + 0.5f - COLUMNS * 0.5f) * TILE,
                               (static_cast<float>(y) + 0.5f - ROWS * 0.5f) * TILE};
            UIBuilder::MakeImage(layer->transform(), "Dot",
                                 {.anchor = {0.5f, 0.5f},
                                  .position = at,
                                  .size = glm::vec2(ring ? 96.0f : 40.0f),
                                  .colour = UIBuilder::Hex(0xFFFFFF, ring ? 0.05f : 0.07f),
                                  .shape = ring ? engine::ESpriteShape::Ring : engine::ESpriteShape::Circle,
                                  .radius = ring ? 14.0f : 0.0f})
                ->raycastTarget = false;
        }
    }
    return layer;
}

} // namespace blockpuzzle
