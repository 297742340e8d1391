/*
 * Keeps a flag that a click flips while the control is interactable, and shows it through the
 * graphic's active state before listeners hear of the change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    ShowGraphic();
    valueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) {
        g->gameObject().SetActive(isOn_);
    }
}

} // namespace engine
