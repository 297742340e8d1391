#include "bottle/TweakableFloat.h"

#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace bottle {

void TweakableFloat::Start() {
    const float stored = engine::PlayerPrefs::GetFloat(Key(), minValue);
    if (engine::Slider* s = slider.Get()) {
        s->minValue = minValue;
        s->maxValue = maxValue;
        // Set silently, before the subscription, so that loading does not run the handler; the
        // call at the end applies the stored value once, even without a slider.
        s->SetValueWithoutNotify(stored);
        s->onValueChanged.Subscribe(this, [this](float v) { OnSliderChanged(v); });
    }
    if (engine::Text* text = label.Get()) {
        text->SetText(nameParam);
    }
    OnSliderChanged(stored);
}

void TweakableFloat::OnSliderChanged(float v) {
    FloatValue.SetValue(v);
    if (engine::Text* text = value.Get()) {
        // Only the shown text is cut: 0.12789 gives floor(127.89) / 1000 = 0.127, while the
        // property and the store keep v.
        text->SetText(fmt::format("{}", std::floor(v * 1000.0f) / 1000.0f));
    }
    engine::PlayerPrefs::SetFloat(Key(), v);
    engine::PlayerPrefs::Save();
}

} // namespace bottle
