#pragma once
// TweakableFloat: a labelled slider bound to a float that is kept in the preferences under "pp" + nameParam.
#include "common/ReactiveProperty.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace bottle {

class TweakableFloat : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> value;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Kept for the panel's layout; the slider moves freely.
    float stepValue = 0.1f;
    std::string nameParam;
    /// Notifies only on change and gives each new subscriber the current value.
    common::ReactiveProperty<float> FloatValue{0.0f};

    /// The preference key of this slider.
    std::string Key() const { return "pp" + nameParam; }
    /// Reads the stored value, sets up the slider and applies the value.
    void Start() override;
    /// A slider change: the stream, the shown value (3 decimals, rounded down) and the store.
    void OnSliderChanged(float v);
};

} // namespace bottle
