#pragma once
// ObjectLifecycle: the one place that decides the order of lifecycle callbacks. Every awake, enable,
// disable, destroy and activation cascade goes through here; nothing else calls those virtuals.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;

class ObjectLifecycle {
public:
    /// Calls fn on the component, catching and logging an exception with the component's type, the
    /// callback's name and the object's name, so the frame goes on with the next callback. A template, so
    /// the hot deliveries (thousands of contacts a step) cost one direct call each.
    template <class Fn> static void SafeCall(Component& component, std::string_view callback, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogThrow(component, callback, e.what());
        } catch (...) {
            LogThrow(component, callback, nullptr);
        }
    }
    /// Logs that a callback threw (what: the exception's message, or nullptr when it was not a
    /// std::exception).
    static void LogThrow(Component& component, std::string_view callback, const char* what);
    /// Appends root and all its descendants to out, parents before their children.
    static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    /// True when the component may hear a callback now: alive, awoken, on a live object active in the
    /// hierarchy (SendToComponents' test, for a delivery that keeps its own list of components).
    static bool Hears(const Component& c) {
        return !c.IsDestroyed() && c.awoken_ && !c.gameObject().IsDestroyed() &&
               c.gameObject().activeInHierarchy();
    }
    /// Calls fn for every live component of an active object (contact and trigger delivery).
    template <class Fn> static void SendToComponents(GameObject& object, std::string_view callback, Fn&& fn) {
        if (object.IsDestroyed() || !object.activeInHierarchy()) {
            return;
        }
        // By index: a callback may add components, which then hear the rest of this delivery.
        const auto& list = object.components();
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i].get();
            if (!c->IsDestroyed() && c->awoken_) {
                SafeCall(*c, callback, [&] { fn(*c); });
            }
        }
    }

    /// A component was added to an object.
    static void ComponentAdded(Component& component);
    /// The object's active flag or parent changed; re-evaluates activeInHierarchy for its subtree.
    static void RefreshActivation(GameObject& object);
    /// The component's own enabled flag changed.
    static void EnabledChanged(Component& component);

    /// Marks an object or component destroyed now and queues its teardown for the end of the frame.
    static void RequestDestroy(Object& object, float delay);
    /// Runs the queued teardowns (OnDisable, OnDestroy, free) and due delayed destroys.
    static void FlushDestroyed();
    /// Tears down a whole scene's objects at once (scene unload).
    static void DestroyAllIn(class Scene& scene);

    /// Called for every object that stops being active in the hierarchy (tweens stop on it).
    static void AddDeactivateHook(std::function<void(GameObject&)> hook);

    /// BuildScope support.
    static void BeginBuild();
    static void EndBuild();
    static bool Building();

    /// Forgets pending destroys and builds (loop reset).
    static void Reset();

private:
    static void Awaken(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Activate(GameObject& object);
    static void Deactivate(GameObject& object);
    static void Teardown(GameObject& object);
    static void TeardownComponent(Component& component);
};

} // namespace engine
