/*
 * Combines the control's own switch, its active state and the canvas groups above it into one
 * answer, then tints the target graphic from that and the pressed flag. The tint is applied on
 * each state change and again in LateUpdate, so a change in a group shows without a notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = gameObject().GetComponent<Graphic>();
    }
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Otherwise a control switched off while held would still look pressed when switched on again.
    if (!interactable) {
        pressed_ = false;
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && GroupsAllowInteraction();
}

bool Selectable::GroupsAllowInteraction() const {
    // The groups above change only with the tree version (a group added or removed, an object moved), so
    // the walk up the hierarchy is done once per version, not every frame the tint is applied.
    if (groupsVersion_ != Canvas::treeVersion()) {
        groups_.clear();
        for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
            for (const auto& c : t->gameObject().components()) {
                if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                    groups_.push_back(group);
                }
            }
        }
        groupsVersion_ = Canvas::treeVersion();
    }
    // Only the list is cached; the flags are read on each call. Going outwards, the first blocking
    // group refuses, and a group that ignores its parents ends the walk before theirs are read.
    for (const CanvasGroup* group : groups_) {
        if (group->IsDestroyed() || !group->enabled()) {
            continue;
        }
        if (!group->interactable) {
            return false;
        }
        if (group->ignoreParentGroups) {
            return true;
        }
    }
    return true;
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic.Get()) {
        // Plain white, not disabledColor, so no pressed tint stays behind.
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
