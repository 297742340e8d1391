/*
 * Lays children end to end along one axis, with the axis as a vector index so that rows and
 * columns share the code. Arrange measures the children, shares out leftover space if asked, then
 * moves a cursor along the main axis while aligning each child separately on the cross axis.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Rebuild() {
    Arrange(0, spacing, childControlHeight, childForceExpandWidth);
}

void HorizontalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.push_back(spacing);
    out.push_back(childControlHeight ? 1.0f : 0.0f);
    out.push_back(childForceExpandWidth ? 1.0f : 0.0f);
}

void HorizontalLayoutGroup::Arrange(int axis, float gap, bool controlCross, bool expandMain) {
    const auto children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const int cross = 1 - axis;
    const glm::vec2 groupSize = rectTransform().size();
    // Work in "top-left, y down" coordinates: x to the right, y downwards.
    const glm::vec2 inner{groupSize.x - padding.left - padding.right,
                          groupSize.y - padding.top - padding.bottom};
    const glm::vec2 start{padding.left, padding.top};

    std::vector<glm::vec2> sizes;
    float total = 0.0f;
    for (RectTransform* child : children) {
        glm::vec2 size = child->size();
        if (controlCross) {
            size[cross] = inner[cross];
        }
        sizes.push_back(size);
        total += size[axis];
    }
    // The early return for no children keeps this unsigned subtraction from wrapping.
    total += gap * static_cast<float>(children.size() - 1);
    const float free = inner[axis] - total;
    if (expandMain && free > 0.0f) {
        // Three children of 100 with gap 10 in a width of 380 leave 60 free, so each grows by 20.
        const float share = free / static_cast<float>(children.size());
        for (auto& size : sizes) {
            size[axis] += share;
        }
        total = inner[axis];
    }
    float cursor = start[axis] + std::max(0.0f, inner[axis] - total) * childAlignment[axis];
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 topLeft;
        topLeft[axis] = cursor;
        // Unlike the main axis, this is not clamped at zero: an oversized child with alignment 0.5
        // overhangs both sides equally.
        topLeft[cross] = start[cross] + (inner[cross] - sizes[i][cross]) * childAlignment[cross];
        Place(*children[i], topLeft, sizes[i]);
        cursor += sizes[i][axis] + gap;
    }
}

} // namespace engine
