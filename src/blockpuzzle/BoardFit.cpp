#include "blockpuzzle/BoardFit.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace blockpuzzle {

float BoardFit::ScaleFor(float extraHeight) const {
    const float growth = std::clamp(extraHeight * share, 0.0f, widest - designWidth);
    return (designWidth + growth) / designWidth;
}

void BoardFit::Fit() {
    // The content area (the parent) is scaled to fit the window (its parent): the window's height in
    // design units less the design's height is the extra.
    auto* content = dynamic_cast<engine::RectTransform*>(transform().parent());
    auto* window = content != nullptr ? dynamic_cast<engine::RectTransform*>(content->parent()) : nullptr;
    if (window == nullptr || content->localScale().y <= 0.0f) {
        return;
    }
    const float extra = window->size().y / content->localScale().y - content->size().y;
    const float scale = ScaleFor(extra);
    if (transform().localScale().x != scale) {
        transform().SetLocalScale({scale, scale, 1.0f});
    }
}

} // namespace blockpuzzle
