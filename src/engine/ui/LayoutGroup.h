#pragma once
// LayoutGroup: places the active children of its object. Subclasses choose the arrangement. Each frame,
// before input and drawing, the UI system asks every enabled group under a root canvas to rebuild if
// anything its arrangement reads changed: its own size and settings, or its children (which, in what
// order, active or not, their anchors, size and pivot). A frame with no such change places nothing.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;
class Transform;

/// Space kept free inside the group's rectangle.
struct UIPadding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public Component {
public:
    UIPadding padding;
    /// Where the children sit when they do not fill the rectangle: (0, 0) upper left, (0.5, 0.5) middle,
    /// (1, 1) lower right.
    glm::vec2 childAlignment{0.0f, 0.0f};

    ~LayoutGroup() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Places the children now.
    virtual void Rebuild() = 0;
    /// Rebuilds when what the arrangement reads differs from what it read after the last rebuild here;
    /// returns true when it rebuilt.
    bool RebuildIfChanged();

    /// Every enabled layout group, in no particular order.
    static const std::vector<LayoutGroup*>& EnabledGroups();

protected:
    /// Appends the subclass's settings (spacing, cell size, flags…) to the values a rebuild depends on.
    virtual void AppendSettings(std::vector<float>& out) const = 0;
    RectTransform& rectTransform() const;
    /// The active children that take part in the layout.
    std::vector<RectTransform*> LayoutChildren() const;
    /// Puts a child's rectangle with its top-left corner at `topLeft` (from the group's top-left corner,
    /// y growing downwards) and the given size.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);

private:
    /// What the arrangement reads now: numbers, and the children by identity and order.
    void ReadInputs(std::vector<float>& values, std::vector<const Transform*>& children) const;
    std::size_t enabledIndex_ = SIZE_MAX; // the place in the enabled registry, kept by it; SIZE_MAX when out
    bool placed_ = false;                 // false until the first rebuild since enabling
    std::vector<float> inputs_;
    std::vector<const Transform*> inputChildren_;
    std::vector<float> scratchValues_;
    std::vector<const Transform*> scratchChildren_;
};

} // namespace engine
