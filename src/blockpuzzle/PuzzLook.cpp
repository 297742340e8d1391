#include "blockpuzzle/PuzzLook.h"

#include "blockpuzzle/AutoDestroy.h"
#include "blockpuzzle/Block.h"
#include "blockpuzzle/BlockPicture.h"
#include "blockpuzzle/ShapeInfo.h"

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

engine::GameObject* PuzzLook::MakeCell(engine::Transform& parent) {
    // The cell's own image is the empty-cell shadow; the picture on its first child shows the fill.
    engine::Image* shadow =
        UIBuilder::MakeImage(parent, "Block", {0.5f, 0.5f}, {0, 0}, {CELL_SIZE, CELL_SIZE},
                             UIBuilder::Hex(0x11142B, 0.85f), engine::ESpriteShape::RoundedRect, 16);
    shadow->raycastTarget = false;
    engine::GameObject& cell = shadow->gameObject();
    engine::Image* picture =
        UIBuilder::MakeImage(cell.transform(), "Image", {0.5f, 0.5f}, {0, 0}, {CELL_SIZE - 6, CELL_SIZE - 6},
                             glm::vec4(0.0f), engine::ESpriteShape::RoundedRect, 14);
    picture->raycastTarget = false;
    engine::Text* counter = UIBuilder::MakeText(picture->transform(), "Counter", {0.5f, 0.5f}, {0, 0},
                                                {CELL_SIZE, CELL_SIZE}, "", 52, Ink());
    counter->gameObject().SetActive(false);
    auto* block = cell.AddComponent<Block>();
    for (int colour = 0; colour < ShapeBlockList::COLOUR_COUNT; ++colour) {
        block->explosion.push_back([colour](engine::Transform& at) { return MakeExplosion(at, colour); });
    }
    return &cell;
}

engine::GameObject* PuzzLook::MakeBoardPanel(engine::Transform& parent) {
    // Drawn at a scale of 0.92 behind the 835-unit grid, so it is sized to leave a margin round the cells.
    const float side = (8 * CELL_STEP + 60) / 0.92f;
    engine::Image* panel = UIBuilder::MakeImage(parent, "BoardPanel", {0.5f, 0.5f}, {0, 0}, {side, side},
                                                Panel(), engine::ESpriteShape::RoundedRect, 40);
    panel->raycastTarget = false;
    return &panel->gameObject();
}

engine::GameObject* PuzzLook::MakeShape(engine::Transform& parent, const ShapeBlockSpawn& entry) {
    int rows = 1;
    int columns = 1;
    for (const auto& [r, c] : entry.shapeBlock.blocks) {
        rows = std::max(rows, r + 1);
        columns = std::max(columns, c + 1);
    }
    const glm::vec2 size{CELL_STEP * static_cast<float>(columns), CELL_STEP * static_cast<float>(rows)};
    // The root is a clear image so a press anywhere on the shape's box hits the object carrying ShapeInfo.
    engine::Image* root = UIBuilder::MakeImage(parent, "Shape-" + std::to_string(entry.BlockID), {0.5f, 0.5f},
                                               {0, 0}, size, glm::vec4(0.0f), engine::ESpriteShape::Rect);
    const BlockSprite sprite = BlockSprite::ForColour(entry.shapeBlock.colour);
    for (const auto& [r, c] : entry.shapeBlock.blocks) {
        const glm::vec2 at{(static_cast<float>(c) - (static_cast<float>(columns) - 1) * 0.5f) * CELL_STEP,
                           ((static_cast<float>(rows) - 1) * 0.5f - static_cast<float>(r)) * CELL_STEP};
        engine::Image* image = UIBuilder::MakeImage(
            root->transform(), "Block-" + std::to_string(r) + "-" + std::to_string(c), {0.5f, 0.5f}, at,
            {CELL_SIZE - 6, CELL_SIZE - 6}, sprite.colour, engine::ESpriteShape::RoundedRect, 14);
        image->raycastTarget = false;
        image->gameObject().AddComponent<BlockPicture>()->sprite = sprite;
    }
    auto* info = root->gameObject().AddComponent<ShapeInfo>();
    info->ShapeID = entry.BlockID;
    info->CreateBlockList();
    return &root->gameObject();
}

engine::GameObject* PuzzLook::MakeExplosion(engine::Transform& parent, int colourIndex) {
    // Sized for the cell's local scale of 75: a 1.6-unit ring becomes a 120-unit burst.
    const BlockSprite sprite = BlockSprite::ForColour(colourIndex + 1);
    engine::Image* ring =
        UIBuilder::MakeImage(parent, "Explosion-" + std::to_string(colourIndex + 1), {0.5f, 0.5f}, {0, 0},
                             {1.6f, 1.6f}, sprite.colour, engine::ESpriteShape::Ring, 0.3f);
    ring->raycastTarget = false;
    engine::Image* core = UIBuilder::MakeImage(ring->transform(), "Core", {0.5f, 0.5f}, {0, 0}, {1.0f, 1.0f},
                                               UIBuilder::Hex(0xFFFFFF, 0.9f), engine::ESpriteShape::Circle);
    core->raycastTarget = false;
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
    engine::Tweens::Fade(
        core, [coreRef] { return coreRef ? coreRef->color.a : 0.0f; },
        [coreRef](const float& a) {
            if (coreRef) {
                coreRef->color.a = a;
            }
        },
        0.0f, 0.25f);
    engine::Tweens::Scale(core->transform(), 1.8f, 0.3f);
    ring->gameObject().AddComponent<AutoDestroy>();
    return &ring->gameObject();
}

} // namespace blockpuzzle
