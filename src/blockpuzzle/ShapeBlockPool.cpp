#include "blockpuzzle/ShapeBlockPool.h"

#include "engine/core/Random.h"

#include <utility>

namespace blockpuzzle {

namespace {
// A weight this large would make a deck of millions; weights are validated far below it, this guards the
// product with shapeBlockPoolCount.
constexpr long long MAX_COPIES = 10000;
} // namespace

void ShapeBlockPool::Rebuild(const ShapeBlockList& catalogue) {
    ids.clear();
    for (const auto& entry : catalogue.ShapeBlocks) {
        Add(entry.BlockID, entry.spawnProbability);
    }
    Shuffle(ids);
}

void ShapeBlockPool::Add(int blockID, int probability) {
    const long long copies = static_cast<long long>(shapeBlockPoolCount) * probability;
    for (long long i = 0; i < copies && i < MAX_COPIES; ++i) {
        ids.push_back(blockID);
    }
}

std::optional<int> ShapeBlockPool::Deal(const ShapeBlockList& catalogue) {
    if (ids.empty()) {
        Rebuild(catalogue);
    }
    if (ids.empty()) {
        return std::nullopt;
    }
    const int id = ids.front();
    ids.erase(ids.begin());
    return id;
}

void ShapeBlockPool::Shuffle(std::vector<int>& items) {
    for (int n = static_cast<int>(items.size()); n > 1; --n) {
        const int k = engine::Random::Range(0, n);
        std::swap(items[static_cast<std::size_t>(k)], items[static_cast<std::size_t>(n - 1)]);
    }
}

} // namespace blockpuzzle
