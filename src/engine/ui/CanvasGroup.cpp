#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
/// Groups alive in the process: while there are none, no walk up the hierarchy can find one.
int& LiveGroups() {
    static int groups = 0;
    return groups;
}
} // namespace

CanvasGroup::CanvasGroup() {
    ++LiveGroups();
}

// The canvases remember each graphic's groups; a group that comes or goes changes them.
CanvasGroup::~CanvasGroup() {
    --LiveGroups();
    Canvas::NoteTreeChanged();
}

void CanvasGroup::Awake() {
    Canvas::NoteTreeChanged();
}

namespace {
// Walks the components in place (no list is built): every selectable asks each frame.
template <class F> void ForEachGroupUp(const GameObject& object, F&& visit) {
    if (LiveGroups() == 0) {
        return; // every selectable asks each frame; most scenes have no group at all
    }
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || group->IsDestroyed() || !group->enabled()) {
                continue;
            }
            if (!visit(*group) || group->ignoreParentGroups) {
                return;
            }
        }
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        allowed = allowed && g.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        allowed = allowed && g.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

} // namespace engine
