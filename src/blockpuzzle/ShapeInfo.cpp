/*
 * Rebuilds a shape's block list from the names of its descendants and caches the first block's
 * picture and position. Awake and Start both run Setup, so the later pass picks up children or
 * names changed in between. CreateBlockList clears the list first, which keeps the second pass
 * from doubling it.
 */
#include "blockpuzzle/ShapeInfo.h"

#include "blockpuzzle/BlockPicture.h"
#include "blockpuzzle/NumberText.h"

#include "engine/core/GameObject.h"

#include <functional>
#include <string_view>

namespace blockpuzzle {

namespace {

/// Splits "a-b-c" into three parts; false for any other count.
bool SplitThree(std::string_view name, std::string_view parts[3]) {
    int count = 0;
    std::size_t start = 0;
    // Running one step past the end closes the last part: "Block-1-0" gives "Block", "1" and "0".
    // The count is tested before storing, so a fourth part never writes beyond the array.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '-') {
            if (count == 3) {
                return false;
            }
            parts[count++] = name.substr(start, i - start);
            start = i + 1;
        }
    }
    return count == 3;
}

} // namespace

void ShapeInfo::Awake() {
    Setup();
}

void ShapeInfo::Start() {
    Setup();
}

void ShapeInfo::Setup() {
    CreateBlockList();
    if (ShapeBlocks.empty()) {
        return;
    }
    firstBlock = ShapeBlocks.front();
    if (engine::GameObject* first = firstBlock.block.Get()) {
        if (const auto* pictureOf = first->GetComponent<BlockPicture>()) {
            blockImage = pictureOf->sprite;
        }
    }
    // X takes the row and Y the column.
    startOffsetX = firstBlock.rowID;
    startOffsetY = firstBlock.columnID;
}

void ShapeInfo::CreateBlockList() {
    ShapeBlocks.clear();
    // A std::function because the lambda calls itself. A block is added before its own descendants
    // are visited, which fixes which one is first.
    std::function<void(engine::Transform&)> visit = [&](engine::Transform& parent) {
        for (engine::Transform* child : parent.children()) {
            std::string_view parts[3];
            if (SplitThree(child->gameObject().name(), parts)) {
                ShapeBlocks.emplace_back(&child->gameObject(), NumberText::ParseLenient(parts[1]),
                                         NumberText::ParseLenient(parts[2]));
            }
            visit(*child);
        }
    };
    visit(transform());
}

} // namespace blockpuzzle
