#pragma once
// Selectable: the base of the controls. It tints its target graphic while pressed or disabled and
// answers whether the control may react (its own switch and every canvas group above).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <vector>

namespace engine {

class CanvasGroup;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// The graphic tinted by the state; the image on the same object when empty.
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// True when the control reacts now: interactable, enabled and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void ApplyTint();

private:
    /// CanvasGroup::AllowsInteraction for this object, from the groups remembered at the tree version.
    bool GroupsAllowInteraction() const;

    bool interactable_ = true;
    bool pressed_ = false;
    mutable std::vector<const CanvasGroup*> groups_; // on this object and above it, nearest first
    mutable std::uint64_t groupsVersion_ = 0;
};

} // namespace engine
