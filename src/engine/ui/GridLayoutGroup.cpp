/*
 * Places the children in equal cells, filling a row from left to right before starting the next.
 * Rebuild gets the column count from Columns, measures the occupied block of cells, aligns that
 * block inside the padding and hands each cell to Place.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

int GridLayoutGroup::Columns() const {
    if (constraintCount > 0) {
        return constraintCount;
    }
    const float inner = rectTransform().size().x - padding.left - padding.right;
    // A row of n cells has n - 1 gaps, so one gap is added before dividing: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The minimum of 1 matters because Rebuild divides by
    // the result.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(),
               {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraintCount)});
}

void GridLayoutGroup::Rebuild() {
    const auto children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const int columns = Columns();
    const int count = static_cast<int>(children.size());
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int usedColumns = std::min(columns, count);
    const glm::vec2 groupSize = rectTransform().size();
    const glm::vec2 inner{groupSize.x - padding.left - padding.right,
                          groupSize.y - padding.top - padding.bottom};
    const glm::vec2 used{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                         rows * cellSize.y + (rows - 1) * spacing.y};
    const glm::vec2 origin =
        glm::vec2(padding.left, padding.top) + glm::max(inner - used, glm::vec2(0.0f)) * childAlignment;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const glm::vec2 topLeft = origin + glm::vec2(column, row) * (cellSize + spacing);
        Place(*children[static_cast<std::size_t>(i)], topLeft, cellSize);
    }
}

} // namespace engine
