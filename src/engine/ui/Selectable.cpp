#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = gameObject().GetComponent<Graphic>();
    }
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        pressed_ = false;
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic.Get()) {
        g->tint = glm::vec4(1.0f);
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (Graphic* g = targetGraphic.Get()) {
        g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
    }
}

} // namespace engine
