#pragma once
// RectTransform: a Transform that places a rectangle inside its parent's rectangle by anchors, pivot,
// anchoredPosition and sizeDelta. Units are the canvas's (reference pixels on a scaled canvas).
//
// Invariants, with the parent's rectangle P (in the parent's local space) and A = the anchor box
// [P.min + P.size * anchorMin, P.min + P.size * anchorMax]:
//   size               = A.size + sizeDelta
//   localPosition.xy   = A.min + A.size * pivot + anchoredPosition      (the pivot point)
//   rect (own space)   = [-pivot * size, (1 - pivot) * size]
// Setting localPosition directly (tweens do) moves anchoredPosition with it.
#include "engine/core/Transform.h"

#include <array>
#include <glm/vec2.hpp>

namespace engine {

/// A rectangle by its bottom-left corner and size.
struct UIRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class RectTransform : public Transform {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    /// Sets both anchors to one point (a fixed-size element placed relative to that point of the parent).
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    /// Distance of the rectangle's lower-left corner from the anchor box's lower-left corner.
    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    /// Distance of the rectangle's upper-right corner from the anchor box's upper-right corner.
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    /// Stretches over the whole parent (anchors 0..1, no offsets).
    void StretchToParent();

    /// The rectangle in this object's own local space.
    UIRect rect() const;
    /// The rectangle's size in local units.
    glm::vec2 size() const { return rect().size; }
    /// Sets the size keeping anchors and pivot (sizeDelta is adjusted).
    void SetSize(glm::vec2 size);
    /// The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// The world-space centre of the rectangle.
    glm::vec3 WorldCenter() const;

protected:
    void OnParentChanged(bool worldPositionStays) override;
    void OnLocalChanged() override;
    void OnSiblingIndexChanged() override;

private:
    /// Recomputes localPosition from the anchors and the parent's rectangle, then the children's.
    void Recalculate();
    UIRect ParentRect() const;
    glm::vec2 AnchorReference(const UIRect& parent) const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    bool recalculating_ = false;
};

} // namespace engine
