#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& LayoutGroup::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt != nullptr && rt->gameObject().activeSelf() && !rt->IsDestroyed()) {
            out.push_back(rt);
        }
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    const glm::vec2 pivot = child.pivot();
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1.0f - pivot.y))});
}

} // namespace engine
