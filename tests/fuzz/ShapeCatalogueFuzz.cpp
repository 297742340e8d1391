// Fuzz target for the block puzzle's shape catalogues (the level content of assets/blockpuzzle): any text
// is either refused with a CatalogueError naming the source, or gives a catalogue that keeps every promise
// the spawner relies on (unique ids, colours 1 to COLOUR_COUNT, blocks inside the shape area, the first
// block in row 0, a positive weight somewhere), and a deck dealt from it gives only its ids.
#include "blockpuzzle/ShapeBlockList.h"
#include "blockpuzzle/ShapeBlockPool.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "ShapeCatalogueFuzz: %s\n", what);
    std::abort();
}

void Check(const blockpuzzle::ShapeBlockList& list) {
    using blockpuzzle::ShapeBlockList;
    std::set<int> ids;
    bool anyWeight = false;
    for (const auto& entry : list.ShapeBlocks) {
        if (!ids.insert(entry.BlockID).second) {
            Fail("an id used twice was accepted");
        }
        anyWeight = anyWeight || entry.spawnProbability > 0;
        const auto& shape = entry.shapeBlock;
        if (shape.colour < 1 || shape.colour > ShapeBlockList::COLOUR_COUNT) {
            Fail("a colour outside 1 to COLOUR_COUNT was accepted");
        }
        if (shape.blocks.empty() || shape.blocks.front().first != 0) {
            Fail("a shape without a first block in row 0 was accepted");
        }
        for (const auto& [row, column] : shape.blocks) {
            if (row < 0 || column < 0 || row >= ShapeBlockList::MAX_SHAPE_SIDE ||
                column >= ShapeBlockList::MAX_SHAPE_SIDE) {
                Fail("a block outside the shape area was accepted");
            }
        }
    }
    if (!anyWeight) {
        Fail("a catalogue without a positive weight was accepted");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace blockpuzzle;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ShapeBlockList list;
    try {
        list = ShapeBlockList::Parse(text, "fuzz.json");
    } catch (const CatalogueError& e) {
        if (std::string_view(e.what()).find("fuzz.json") == std::string_view::npos) {
            Fail("a refusal that does not name the catalogue");
        }
        return 0;
    }
    Check(list);
    ShapeBlockPool pool;
    for (int i = 0; i < 16; ++i) {
        const auto id = pool.Deal(list);
        if (!id || list.Find(*id) == nullptr) {
            Fail("the deck dealt an id the catalogue does not hold");
        }
    }
    return 0;
}
