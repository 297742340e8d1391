#pragma once
// GridLayoutGroup: children in cells of one size, row by row from the upper left.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    /// Columns per row; 0 fits as many as the width allows.
    int constraintCount = 0;

    void Rebuild() override;
    /// The number of columns the grid uses for its current size.
    int Columns() const;

protected:
    void AppendSettings(std::vector<float>& out) const override;
};

} // namespace engine
