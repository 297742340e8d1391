/*
 * Turns a pointer position into a value, and the value into anchors for the fill and the handle.
 * Presses and drags go through SetValue, which redraws before it raises the event and does neither
 * when the clamped value is unchanged.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
    // Sorted because std::clamp needs its bounds in order, while minValue may be the larger one.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Clamp(v);
    if (v == value_) {
        return;
    }
    value_ = v;
    UpdateVisuals();
    valueChanged_.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Reversed bounds work too: from 10 to 0, the value 4 gives -6 / -10 = 0.6. Equal bounds would
    // divide by zero.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data.position);
}

void Slider::SetFromPointer(glm::vec2 screen) {
    if (!IsInteractable()) {
        return;
    }
    const Canvas* canvas = Canvas::Of(gameObject());
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (canvas == nullptr || rt == nullptr) {
        return;
    }
    const auto corners = rt->GetWorldCorners();
    const glm::vec2 left = canvas->WorldToScreen(corners[0]);
    const glm::vec2 right = canvas->WorldToScreen(corners[3]);
    const glm::vec2 axis = right - left;
    const float lengthSq = glm::dot(axis, axis);
    if (lengthSq <= 0.0f) {
        return;
    }
    // Projects the pointer onto the slider's screen axis, so a rotated slider works too. With left
    // at x 100, right at x 300 and the pointer at x 150, t is 50 * 200 / 40000 = 0.25.
    const float t = std::clamp(glm::dot(screen - left, axis) / lengthSq, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors({0.0f, 0.0f}, {t, 1.0f});
        fill->SetSizeDelta({0.0f, 0.0f});
        fill->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchors({t, 0.0f}, {t, 1.0f});
        handle->SetAnchoredPosition({0.0f, 0.0f});
    }
}

} // namespace engine
