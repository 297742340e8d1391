#pragma once
// EventSystem: turns the pointer into UI and world events. Each frame, after Input applies its events, it
// raycasts the UI first (topmost first), then the 2D physics colliders, and delivers pointer down, up, click,
// begin drag, drag and end drag to the nearest handler up the hierarchy from the hit object.
//
// A click needs the release over the object that took the press and no drag in between. The system can be
// switched off (an input lock): a press that began before stays tracked, so its release still ends it.
#include "engine/input/PointerEventData.h"

#include <functional>
#include <optional>

namespace engine {

class Component;

/// The raycasters in the order they are asked; the first that hits wins.
enum class ERaycasterOrder { UI = 0, Physics2D = 1, Physics3D = 2, COUNT = 3 };

class EventSystem {
public:
    using Raycaster = std::function<std::optional<RaycastHit>(glm::vec2 screenPoint)>;

    /// Installs Input and the "eventsystem" system after it in the Input phase.
    static void Install();
    /// Sets (or with an empty function removes) a raycaster.
    static void SetRaycaster(ERaycasterOrder order, Raycaster raycaster);
    /// The first hit of the raycasters at a screen point.
    static std::optional<RaycastHit> Raycast(glm::vec2 screenPoint);

    /// Switches event delivery off and on (the block puzzle locks input while shapes animate).
    static void SetEnabled(bool enabled);
    static bool enabled();
    /// Pixels the pointer must move before a press becomes a drag.
    static float dragThreshold();
    static void SetDragThreshold(float pixels);
    /// True while a press is being dragged.
    static bool IsDragging();

    /// The frame step: reads Input and delivers the events.
    static void Process();
    /// Forgets the current press (tests, scene loads).
    static void Reset();

    /// The component on the object or its nearest ancestor that implements Handler, or nullptr.
    template <class Handler> static Handler* FindHandler(GameObject* object);
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class Handler> Handler* EventSystem::FindHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        GameObject& go = t->gameObject();
        if (!go.activeInHierarchy() || go.IsDestroyed()) {
            continue;
        }
        for (const auto& c : go.components()) {
            if (auto* h = dynamic_cast<Handler*>(c.get()); h != nullptr && c->isActiveAndEnabled()) {
                return h;
            }
        }
    }
    return nullptr;
}
} // namespace engine
