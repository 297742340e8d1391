/*
 * Centres the object at its fixed design size and scales it uniformly to fit the parent, leaving
 * everything alone when there is no parent rectangle.
 */
#include "engine/ui/FitInParent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void FitInParent::Fit() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    auto* parent = rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
    if (parent == nullptr || designSize.x <= 0 || designSize.y <= 0) {
        return;
    }
    const glm::vec2 available = parent->size();
    // The tighter axis wins: a 1080x1920 design in a 1080x1440 parent gives min(1, 0.75) = 0.75.
    float scale = std::min(available.x / designSize.x, available.y / designSize.y);
    if (shrinkOnly) {
        scale = std::min(scale, 1.0f);
    }
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(designSize);
    rt->SetAnchoredPosition({0, 0});
    if (rt->localScale().x != scale) {
        rt->SetLocalScale({scale, scale, 1.0f});
    }
}

} // namespace engine
