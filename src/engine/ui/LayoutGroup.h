#pragma once
// LayoutGroup: places the active children of its object. Subclasses choose the arrangement; the UI system
// rebuilds every enabled group each frame, before input and drawing.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class RectTransform;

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

    /// Places the children now.
    virtual void Rebuild() = 0;

protected:
    RectTransform& rectTransform() const;
    /// The active children that take part in the layout.
    std::vector<RectTransform*> LayoutChildren() const;
    /// Puts a child's rectangle with its top-left corner at `topLeft` (from the group's top-left corner,
    /// y growing downwards) and the given size.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
};

} // namespace engine
