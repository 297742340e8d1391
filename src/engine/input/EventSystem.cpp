/*
 * Turns the pointer state read from Input into down, drag, up and click callbacks on components.
 * Process runs in the Input phase and drives one press at a time through BeginPress, MovePress and
 * EndPress, which share the Press held in EventSystemStatics. Raycasters set through SetRaycaster
 * find the object under the pointer. Handlers are chosen when the press begins and kept to its
 * end, so a drag goes on reaching its handler after the pointer has left the object.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"

#include <array>

namespace engine {

namespace {
struct Press {
    bool active = false;
    PointerEventData data;
    Ref<Component> downHandler;
    Ref<Component> clickHandler;
    Ref<Component> dragHandler; // the object that receives drag events (begin, drag, end)
    Ref<GameObject> pressObject;
};
struct State {
    std::array<EventSystem::Raycaster, static_cast<std::size_t>(ERaycasterOrder::COUNT)> raycasters;
    bool enabled = true;
    float dragThreshold = 10.0f;
    Press press;
};
State& EventSystemStatics() {
    static State state;
    return state;
}

template <class Handler> Component* HandlerComponent(GameObject* object) {
    return dynamic_cast<Component*>(EventSystem::FindHandler<Handler>(object));
}

/// Calls the handler if its component is still alive, catching what it throws.
template <class Handler, class F> void Deliver(const Ref<Component>& ref, const char* callback, F&& call) {
    Component* c = ref.Get();
    if (c == nullptr || !c->isActiveAndEnabled()) {
        return;
    }
    if (auto* h = dynamic_cast<Handler*>(c)) {
        ObjectLifecycle::SafeCall(*c, callback, [&] { call(*h); });
    }
}

bool DragTarget(Component* c) {
    return dynamic_cast<IDragHandler*>(c) != nullptr || dynamic_cast<IBeginDragHandler*>(c) != nullptr ||
           dynamic_cast<IEndDragHandler*>(c) != nullptr;
}

// Searches from the object up through its parents and takes the first enabled component with any
// of the three drag interfaces, so a child wins over its container.
Component* FindDragHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        GameObject& go = t->gameObject();
        for (const auto& c : go.components()) {
            if (c->isActiveAndEnabled() && DragTarget(c.get())) {
                return c.get();
            }
        }
    }
    return nullptr;
}

void BeginPress(glm::vec2 position) {
    auto& p = EventSystemStatics().press;
    // Starts from an empty Press so that no handler or dragging flag carries over from the last
    // one.
    p = Press{};
    p.active = true;
    p.data.position = position;
    p.data.pressPosition = position;
    const auto hit = EventSystem::Raycast(position);
    p.data.pointerCurrentRaycast = hit.value_or(RaycastHit{});
    p.data.pointerPressRaycast = p.data.pointerCurrentRaycast;
    GameObject* object = p.data.pointerCurrentRaycast.object;
    p.pressObject = object;
    p.downHandler = HandlerComponent<IPointerDownHandler>(object);
    p.clickHandler = HandlerComponent<IPointerClickHandler>(object);
    p.dragHandler = FindDragHandler(object);
    Deliver<IPointerDownHandler>(p.downHandler, "OnPointerDown", [&](auto& h) { h.OnPointerDown(p.data); });
}

void MovePress(glm::vec2 position) {
    auto& p = EventSystemStatics().press;
    p.data.delta = position - p.data.position;
    p.data.position = position;
    const auto hit = EventSystem::Raycast(position);
    p.data.pointerCurrentRaycast = hit.value_or(RaycastHit{});
    // Dragging starts at the full distance from the press point: with a threshold of 10, an offset
    // of (6, 8) is enough. Without a drag handler it does not start, so a long move can still end
    // as a click.
    if (!p.data.dragging && p.dragHandler &&
        glm::length(position - p.data.pressPosition) >= EventSystemStatics().dragThreshold) {
        p.data.dragging = true;
        Deliver<IBeginDragHandler>(p.dragHandler, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(p.data); });
    }
    if (p.data.dragging) {
        Deliver<IDragHandler>(p.dragHandler, "OnDrag", [&](auto& h) { h.OnDrag(p.data); });
    }
}

// Order matters to receivers: the up callback comes first, then either the end of the drag or the
// click, not both.
void EndPress(glm::vec2 position) {
    auto& p = EventSystemStatics().press;
    // Takes in movement of the release frame, which may itself start a drag and so rule out the
    // click.
    if (position != p.data.position) {
        MovePress(position);
    }
    p.data.delta = glm::vec2(0.0f);
    // Goes to the component that was picked for the down event; one with only an up handler is not
    // looked for.
    Deliver<IPointerUpHandler>(p.downHandler, "OnPointerUp", [&](auto& h) { h.OnPointerUp(p.data); });
    // A click needs the same handler under the pointer at press and release; the two hit objects
    // may differ, say two children of one button.
    if (p.data.dragging) {
        Deliver<IEndDragHandler>(p.dragHandler, "OnEndDrag", [&](auto& h) { h.OnEndDrag(p.data); });
    } else if (p.clickHandler && HandlerComponent<IPointerClickHandler>(
                                     p.data.pointerCurrentRaycast.object) == p.clickHandler.Get()) {
        Deliver<IPointerClickHandler>(p.clickHandler, "OnPointerClick",
                                      [&](auto& h) { h.OnPointerClick(p.data); });
    }
    p = Press{};
}
} // namespace

void EventSystem::Install() {
    Input::Install();
    PlayerLoop::AddSystem(EPlayerLoopPhase::Input, "eventsystem", [] { Process(); });
    // Puts the defaults back on a registry reset; the raycasters stay registered.
    ResetRegistry::Add("eventsystem", [] {
        Reset();
        Input::Reset();
        EventSystemStatics().enabled = true;
        EventSystemStatics().dragThreshold = 10.0f;
    });
}

void EventSystem::SetRaycaster(ERaycasterOrder order, Raycaster raycaster) {
    EventSystemStatics().raycasters[static_cast<std::size_t>(order)] = std::move(raycaster);
}

// Tries the raycasters in ERaycasterOrder and stops at the first that reports an object, so a
// lower order value hides those after it.
std::optional<RaycastHit> EventSystem::Raycast(glm::vec2 screenPoint) {
    for (const auto& raycaster : EventSystemStatics().raycasters) {
        if (raycaster) {
            if (auto hit = raycaster(screenPoint); hit && hit->object != nullptr) {
                return hit;
            }
        }
    }
    return std::nullopt;
}

void EventSystem::SetEnabled(bool enabled) {
    EventSystemStatics().enabled = enabled;
}
bool EventSystem::enabled() {
    return EventSystemStatics().enabled;
}
float EventSystem::dragThreshold() {
    return EventSystemStatics().dragThreshold;
}
void EventSystem::SetDragThreshold(float pixels) {
    EventSystemStatics().dragThreshold = pixels;
}
bool EventSystem::IsDragging() {
    return EventSystemStatics().press.active && EventSystemStatics().press.data.dragging;
}

void EventSystem::Process() {
    auto& s = EventSystemStatics();
    const glm::vec2 position = Input::pointerPosition();
    if (Input::GetPointerDown()) {
        if (s.press.active) {
            EndPress(position); // a press whose release was never seen
        }
        // Disabling blocks new presses only; one already active still gets its moves and release.
        if (s.enabled) {
            BeginPress(position);
        }
        return;
    }
    if (!s.press.active) {
        return;
    }
    if (Input::GetPointerUp()) {
        EndPress(position);
    } else if (Input::GetPointer() && position != s.press.data.position) {
        MovePress(position);
    }
}

// Drops the press silently, with no up or end-drag callback sent to its handlers.
void EventSystem::Reset() {
    EventSystemStatics().press = Press{};
}

} // namespace engine
