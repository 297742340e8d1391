#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::SetAnchorMin(glm::vec2 v) {
    anchorMin_ = v;
    Recalculate();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    anchorMax_ = v;
    Recalculate();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) {
        return;
    }
    anchorMin_ = min;
    anchorMax_ = max;
    Recalculate();
}

void RectTransform::SetPivot(glm::vec2 v) {
    if (v == pivot_) {
        return; // the canvas refits every frame; an unchanged value relays nothing out
    }
    pivot_ = v;
    Recalculate();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    if (v == anchoredPosition_) {
        return; // the canvas refits every frame; an unchanged value relays nothing out
    }
    anchoredPosition_ = v;
    Recalculate();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) {
        return; // the canvas refits every frame; an unchanged value relays nothing out
    }
    sizeDelta_ = v;
    Recalculate();
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // Keep offsetMax: the size shrinks by the change of offsetMin and the pivot point moves by its share.
    const glm::vec2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += delta * (glm::vec2(1.0f) - pivot_);
    Recalculate();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += delta * pivot_;
    Recalculate();
}

void RectTransform::StretchToParent() {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    sizeDelta_ = glm::vec2(0.0f);
    anchoredPosition_ = glm::vec2(0.0f);
    Recalculate();
}

UIRect RectTransform::ParentRect() const {
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent())) {
        return parentRect->rect();
    }
    return {};
}

glm::vec2 RectTransform::AnchorReference(const UIRect& parent) const {
    const glm::vec2 aMin = parent.min + parent.size * anchorMin_;
    const glm::vec2 aMax = parent.min + parent.size * anchorMax_;
    return aMin + (aMax - aMin) * pivot_;
}

UIRect RectTransform::rect() const {
    const UIRect parent = ParentRect();
    const glm::vec2 size = parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_ * size, size};
}

void RectTransform::SetSize(glm::vec2 size) {
    const UIRect parent = ParentRect();
    sizeDelta_ = size - parent.size * (anchorMax_ - anchorMin_);
    Recalculate();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const UIRect r = rect();
    const glm::vec2 a = r.min;
    const glm::vec2 b = r.max();
    return {TransformPoint({a.x, a.y, 0}), TransformPoint({a.x, b.y, 0}), TransformPoint({b.x, b.y, 0}),
            TransformPoint({b.x, a.y, 0})};
}

glm::vec3 RectTransform::WorldCenter() const {
    const UIRect r = rect();
    return TransformPoint({r.center(), 0.0f});
}

void RectTransform::Recalculate() {
    recalculating_ = true;
    const glm::vec2 pivotPoint = AnchorReference(ParentRect()) + anchoredPosition_;
    const glm::vec3 local = localPosition();
    SetLocalPosition({pivotPoint, local.z});
    recalculating_ = false;
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) {
            rt->Recalculate(); // the children's anchor boxes follow this rectangle
        }
    }
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    Canvas::NoteTreeChanged(); // the subtree's graphics and groups may belong to another canvas or layer now
    if (worldPositionStays) {
        OnLocalChanged(); // the world placement was kept: read the anchored position off it
        for (Transform* child : children()) {
            if (auto* rt = dynamic_cast<RectTransform*>(child)) {
                rt->Recalculate();
            }
        }
    } else {
        Recalculate();
    }
}

void RectTransform::OnSiblingIndexChanged() {
    Canvas::NoteTreeChanged(); // draw and layout order follow sibling order
}

void RectTransform::OnLocalChanged() {
    if (recalculating_) {
        return;
    }
    // Moved directly (a tween or code): keep the anchors and read the new anchoredPosition off it.
    anchoredPosition_ = glm::vec2(localPosition()) - AnchorReference(ParentRect());
}

} // namespace engine
