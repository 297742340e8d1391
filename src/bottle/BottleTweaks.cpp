/*
 * Carries values between the tuning sliders and the bottle while the game runs. Start subscribes
 * to the sliders, so a change is written straight into the bottle, and Show lines the two sides up
 * again each time the panel opens. A missing slider, bottle or root view is skipped by a null
 * check where it is used.
 */
#include "bottle/BottleTweaks.h"

#include "bottle/BottleControl.h"
#include "bottle/TweakableFloat.h"

#include "engine/core/GameObject.h"

namespace bottle {

void BottleTweaks::Awake() {
    Hide();
}

// Two sliders feed one vector, so it is rewritten whole from both current values, with z at zero.
// If either slider is absent, the bottle keeps the vector it has.
void BottleTweaks::ApplyKickVector() {
    BottleControl* b = bottle.Get();
    if (b != nullptr && horizontalSpeed.Get() != nullptr && verticalSpeed.Get() != nullptr) {
        b->firstKickVector = {horizontalSpeed->FloatValue.Value(), verticalSpeed->FloatValue.Value(), 0.0f};
    }
}

void BottleTweaks::Start() {
    // Each subscription delivers the slider's current value at once, then every change.
    if (TweakableFloat* g = gravity.Get()) {
        g->FloatValue
            .Subscribe([this](const float& v) {
                // The bottle is fetched again on each change instead of being captured, so a
                // change that finds no bottle does nothing.
                if (BottleControl* b = bottle.Get()) {
                    b->gravity = v;
                }
            })
            .AddTo(this);
    }
    for (TweakableFloat* speed : {horizontalSpeed.Get(), verticalSpeed.Get()}) {
        if (speed != nullptr) {
            speed->FloatValue.Subscribe([this](const float&) { ApplyKickVector(); }).AddTo(this);
        }
    }
    if (TweakableFloat* flip = speedFlip.Get()) {
        flip->FloatValue
            .Subscribe([this](const float& v) {
                if (BottleControl* b = bottle.Get()) {
                    b->SetSpeedKoeff(v);
                }
            })
            .AddTo(this);
    }
    if (TweakableFloat* overshoot = overshootKoeff.Get()) {
        overshoot->FloatValue
            .Subscribe([this](const float& v) {
                if (BottleControl* b = bottle.Get()) {
                    b->SetOvershootKoeff(v);
                }
            })
            .AddTo(this);
    }
}

void BottleTweaks::Show() {
    if (engine::GameObject* root = rootView.Get()) {
        root->SetActive(true);
    }
    BottleControl* b = bottle.Get();
    if (b == nullptr) {
        return;
    }
    // Opening the panel sets the kick power to 1, and Hide does not put the old power back.
    b->firstKickPower = 1.0f;
    if (TweakableFloat* g = gravity.Get()) {
        b->gravity = g->FloatValue.Value();
    }
    ApplyKickVector();
    // The direction turns round here: gravity and the kick went from slider to bottle, but
    // overshoot and flip speed go from the bottle to their sliders.
    if (TweakableFloat* overshoot = overshootKoeff.Get()) {
        overshoot->OnSliderChanged(b->overshootTimeKoeff);
    }
    if (TweakableFloat* flip = speedFlip.Get()) {
        flip->OnSliderChanged(b->speedKoeff);
    }
}

void BottleTweaks::Hide() {
    if (engine::GameObject* root = rootView.Get()) {
        root->SetActive(false);
    }
}

} // namespace bottle
