#pragma once
// HorizontalLayoutGroup: children side by side from left to right (VerticalLayoutGroup stacks them).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    /// Stretch each child across the group's height (inside the padding).
    bool childControlHeight = false;
    /// Share the free width among the children (each grows by an equal part).
    bool childForceExpandWidth = false;

    void Rebuild() override;

protected:
    void AppendSettings(std::vector<float>& out) const override;
    /// Lays the children along one axis: 0 horizontal, 1 vertical.
    void Arrange(int axis, float gap, bool controlCross, bool expandMain);
};

class VerticalLayoutGroup : public HorizontalLayoutGroup {
public:
    bool childControlWidth = false;
    bool childForceExpandHeight = false;

    void Rebuild() override { Arrange(1, spacing, childControlWidth, childForceExpandHeight); }

protected:
    void AppendSettings(std::vector<float>& out) const override {
        HorizontalLayoutGroup::AppendSettings(out);
        out.push_back(childControlWidth ? 1.0f : 0.0f);
        out.push_back(childForceExpandHeight ? 1.0f : 0.0f);
    }
};

} // namespace engine
