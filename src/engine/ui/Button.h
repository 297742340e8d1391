#pragma once
// Button: runs its click list when pressed and released over it while interactable.
#include "engine/core/Event.h"
#include "engine/core/Sink.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    Event<> clicked_; // raised only by the button itself

public:
    /// The click list; subscribe with an owner so a destroyed listener is dropped.
    Sink<> onClick{clicked_};

    void OnPointerClick(const PointerEventData& data) override;
    /// Clicks the button from code (the same checks as a pointer click).
    void Press();
};

} // namespace engine
