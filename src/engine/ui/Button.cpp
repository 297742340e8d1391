/*
 * Routes pointer clicks through Press, which drops them silently while the button isn't
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsInteractable()) {
        clicked_.Invoke();
    }
}

} // namespace engine
