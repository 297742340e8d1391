/*
 * Builds the tuning panel in code and opens or closes it with a key. Create lays out five rows
 * inside a view, hands their sliders to a BottleTweaks on the canvas, and then hides the view.
 * From there Update waits for the key and calls Toggle, which asks IsShown for the current state;
 * on the way to opening, it seeds missing stored values before it calls Show.
 */
#include "bottle/BottleTweaksPanel.h"

#include "bottle/BottleControl.h"
#include "bottle/BottleTweaks.h"
#include "bottle/TweakableFloat.h"

#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace bottle {

namespace {

using engine::UIBuilder;

constexpr float ROW_HEIGHT = 150.0f;
constexpr float PANEL_WIDTH = 940.0f;

/// One row: the name on the left, the value on the right, the slider under them.
TweakableFloat* MakeRow(engine::Transform& panel, int row, const char* name, float min, float max,
                        float start) {
    // Rows are placed from the top centre of the panel, one ROW_HEIGHT apart: row 0 has y = -110,
    // row 4 has -110 - 150 * 4 = -710.
    auto* object = UIBuilder::MakeRect(panel, name, {0.5f, 1.0f}, {0.0f, -110.0f - ROW_HEIGHT * row},
                                       {PANEL_WIDTH - 80.0f, ROW_HEIGHT});
    auto* tweak = object->AddComponent<TweakableFloat>();
    const glm::vec4 ink = UIBuilder::Hex(0x2E3A59);
    tweak->label = UIBuilder::MakeText(object->transform(), "Label",
                                       {.position = {-200.0f, 36.0f},
                                        .size = {440.0f, 60.0f},
                                        .fontSize = 40,
                                        .colour = ink,
                                        .alignment = engine::ETextAnchor::MiddleLeft});
    tweak->value = UIBuilder::MakeText(object->transform(), "Value",
                                       {.position = {260.0f, 36.0f},
                                        .size = {320.0f, 60.0f},
                                        .fontSize = 40,
                                        .colour = ink,
                                        .alignment = engine::ETextAnchor::MiddleRight});
    engine::Image* track = UIBuilder::MakeImage(object->transform(), "Slider",
                                                {.position = {0.0f, -30.0f},
                                                 .size = {PANEL_WIDTH - 80.0f, 28.0f},
                                                 .colour = UIBuilder::Hex(0xDCE3EE),
                                                 .radius = 14.0f});
    // The slider sits on the track's own object, so the track is both its graphic and the parent
    // of the fill and the handle.
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->targetGraphic = track;
    engine::Image* fill = UIBuilder::MakeImage(track->transform(), "Fill",
                                               {.colour = UIBuilder::Hex(0xFF8A5B), .radius = 14.0f});
    // The fill and the handle ignore raycasts, which leaves pointer hits to the track that carries
    // the slider.
    fill->raycastTarget = false;
    slider->fillRect = &UIBuilder::Rect(fill->gameObject());
    engine::Image* handle =
        UIBuilder::MakeImage(track->transform(), "Handle",
                             {.size = {56.0f, 56.0f}, .colour = UIBuilder::Hex(0xE8673A), .radius = 28.0f});
    handle->raycastTarget = false;
    slider->handleRect = &UIBuilder::Rect(handle->gameObject());
    tweak->slider = slider;
    tweak->minValue = min;
    tweak->maxValue = max;
    tweak->nameParam = name;
    tweak->FloatValue.SetValue(start); // until the panel first opens: the bottle's own value
    return tweak;
}

} // namespace

// Reads the bottle's tuning values at the moment of the call to start the sliders, so those values
// must be set before it. The sliders also keep a reference to the bottle through BottleTweaks.
BottleTweaksPanel& BottleTweaksPanel::Create(BottleControl& bottle) {
    engine::Canvas* canvas = UIBuilder::MakeCanvas("TweaksCanvas", 20);
    // The height is five rows plus 120 for the margins: 5 * 150 + 120 = 870. The 5 is written out,
    // so adding a row means raising it as well.
    auto* view = UIBuilder::MakeImage(canvas->transform(), "TweaksView",
                                      {.anchor = {0.5f, 1.0f},
                                       .position = {0.0f, -660.0f},
                                       .size = {PANEL_WIDTH, 5 * ROW_HEIGHT + 120.0f},
                                       .colour = UIBuilder::Hex(0xFFFFFF, 0.94f),
                                       .radius = 48.0f});
    engine::Transform& rows = view->transform();
    auto* tweaks = canvas->gameObject().AddComponent<BottleTweaks>();
    tweaks->bottle = &bottle;
    tweaks->rootView = &view->gameObject();
    tweaks->gravity = MakeRow(rows, 0, "gravity", 5.0f, 50.0f, bottle.gravity);
    tweaks->horizontalSpeed = MakeRow(rows, 1, "horizontalSpeed", 0.0f, 6.0f, bottle.firstKickVector.x);
    tweaks->verticalSpeed = MakeRow(rows, 2, "verticalSpeed", 4.0f, 20.0f, bottle.firstKickVector.y);
    tweaks->speedFlip = MakeRow(rows, 3, "speedFlip", 0.2f, 3.0f, bottle.speedKoeff);
    tweaks->overshootKoeff = MakeRow(rows, 4, "overshootKoeff", 0.5f, 3.0f, bottle.overshootTimeKoeff);
    // Only the view is deactivated. The canvas object holds this panel component, whose Update
    // listens for the key, so it has to stay active for the panel to be opened again.
    view->gameObject().SetActive(false);
    auto* panel = canvas->gameObject().AddComponent<BottleTweaksPanel>();
    panel->tweaks = tweaks;
    return *panel;
}

// Reads the view's own active flag, the one Show and Hide set, so there is no second copy of the
// state to keep in step.
bool BottleTweaksPanel::IsShown() const {
    const BottleTweaks* t = tweaks.Get();
    return t != nullptr && t->rootView.Get() != nullptr && t->rootView->activeSelf();
}

// Expects tweaks to be set, which Toggle has checked. Only keys with no stored value are written,
// so a value stored in an earlier session is kept; a missing slider is skipped.
void BottleTweaksPanel::SeedUnstoredSliders() const {
    BottleTweaks* t = tweaks.Get();
    for (TweakableFloat* slider : {t->gravity.Get(), t->horizontalSpeed.Get(), t->verticalSpeed.Get(),
                                   t->speedFlip.Get(), t->overshootKoeff.Get()}) {
        if (slider != nullptr && !engine::PlayerPrefs::HasKey(slider->Key())) {
            engine::PlayerPrefs::SetFloat(slider->Key(), slider->FloatValue.Value());
        }
    }
}

void BottleTweaksPanel::Toggle() {
    BottleTweaks* t = tweaks.Get();
    if (t == nullptr) {
        return;
    }
    if (IsShown()) {
        t->Hide();
        return;
    }
    // Has to run before Show: once the sliders are active, it would be too late to give an
    // unstored one the bottle's value.
    SeedUnstoredSliders();
    t->Show();
}

void BottleTweaksPanel::Update() {
    if (engine::Input::GetKeyDown(TOGGLE_KEY)) {
        Toggle();
    }
}

} // namespace bottle
