#pragma once
// Toggle: an on/off control; a click flips it and shows or hides its check graphic.
#include "engine/core/Event.h"
#include "engine/core/Sink.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
    Event<bool> valueChanged_; // raised only by the control itself

public:
    /// Shown while on; may be empty.
    Ref<Graphic> graphic;
    /// Raised with the new value whenever it changes.
    Sink<bool> onValueChanged{valueChanged_};

    bool isOn() const { return isOn_; }
    /// Sets the value and raises onValueChanged if it changed.
    void SetIsOn(bool on);
    /// Sets the value without raising onValueChanged (restoring saved settings).
    void SetIsOnWithoutNotify(bool on);

    void Start() override { ShowGraphic(); }
    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

} // namespace engine
