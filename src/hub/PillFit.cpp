#include "hub/PillFit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace hub {

void PillFit::Start() {
    if (!label) {
        label = gameObject().GetComponentInChildren<engine::Text>(true);
    }
    if (engine::Text* text = label.Get()) {
        text->wrap = false;
        designFontSize_ = text->fontSize;
    }
}

void PillFit::LateUpdate() {
    engine::Text* text = label.Get();
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (text == nullptr || rect == nullptr) {
        return;
    }
    // Refit only when the text or the screen's scale changed: each try lays the line out again.
    const engine::Canvas* canvas = engine::Canvas::Of(gameObject());
    const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    if (fitted_ && fitted_->first == text->text() && fitted_->second == scale) {
        return;
    }
    fitted_.emplace(text->text(), scale);
    // The largest size up to the scene's whose line fits.
    const float room = maxWidth - 2 * padding;
    text->fontSize = designFontSize_;
    while (text->fontSize > minFontSize && text->PreferredSize().x > room) {
        --text->fontSize;
    }
    const float width = std::clamp(text->PreferredSize().x + 2 * padding, minWidth, maxWidth);
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

} // namespace hub
