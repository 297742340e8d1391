#pragma once
// BottleTweaksPanel: the tuning panel of the flight placed in the scene — a canvas of five labelled sliders
// (gravity, the first kick's two speeds, the flip-speed and overshoot factors) driving a BottleTweaks,
// hidden until F2 toggles it. Only debug builds place it.
//
// What holds while it is hidden: the bottle flies with its own values. The sliders start with the
// bottle's values, and the first time the panel opens, a slider never stored is stored with the
// bottle's value first, so the panel opens at what the bottle flies with, not at each slider's minimum.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bottle {

class BottleControl;
class BottleTweaks;

class BottleTweaksPanel : public engine::Component {
public:
    /// The key that shows and hides the panel (F1 is the debug console's).
    static constexpr const char* TOGGLE_KEY = "F2";

    /// Builds the panel for the bottle, hidden.
    static BottleTweaksPanel& Create(BottleControl& bottle);

    engine::Ref<BottleTweaks> tweaks;

    /// Opens the panel when hidden (seeding unstored sliders with the bottle's values), else hides it.
    void Toggle();
    bool IsShown() const;
    void Update() override;

private:
    void SeedUnstoredSliders() const;
};

} // namespace bottle
