#pragma once
// Slider: a horizontal value between min and max, set by pressing or dragging along it.
#include "engine/core/Event.h"
#include "engine/core/Sink.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
    Event<float> valueChanged_; // raised only by the control itself

public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Round the value to whole numbers.
    bool wholeNumbers = false;
    /// Stretched from the left edge to the value; may be empty.
    Ref<RectTransform> fillRect;
    /// Placed at the value; may be empty.
    Ref<RectTransform> handleRect;
    /// Raised with the new value whenever it changes.
    Sink<float> onValueChanged{valueChanged_};

    float value() const { return value_; }
    /// Clamps (and rounds with wholeNumbers), then raises onValueChanged if the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 position of the value between min and max.
    float normalizedValue() const;

    void Start() override { UpdateVisuals(); }
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Clamp(float v) const;
    void SetFromPointer(glm::vec2 screen);
    void UpdateVisuals();
    float value_ = 0.0f;
};

} // namespace engine
