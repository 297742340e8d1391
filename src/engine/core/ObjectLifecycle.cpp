/*
 * Takes components and game objects from awake to freed, with flags that make a repeated Awaken,
 * Enable or Disable do nothing. Adding a component or activating an object leads to Awaken and
 * then Enable, at once or, while a build is open, when the outermost EndBuild walks pendingAwake.
 * Destruction has two stages: RequestDestroy marks and queues without running component callbacks,
 * and FlushDestroyed later sends OnDisable and OnDestroy and frees the memory. Callbacks may
 * re-enter these methods, which is why several loops go by index or over a copy.
 */
#include "engine/core/ObjectLifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

#include <vector>

namespace engine {

namespace {
// Holds an id, not a pointer: the object may be destroyed some other way before the time comes,
// and the id then just stops resolving.
struct DelayedDestroy {
    ObjectId id;
    double due;
};
struct LifecycleState {
    // Raw pointers are safe here: only FlushDestroyed frees objects, and it takes each entry out first.
    std::vector<Object*> pendingDestroy;
    std::vector<DelayedDestroy> delayed;
    std::vector<ObjectId> pendingAwake;
    std::vector<std::function<void(GameObject&)>> deactivateHooks;
    std::vector<std::size_t> buildStarts; // where each open BuildScope's entries begin in pendingAwake
};
LifecycleState& ObjectLifecycleStatics() {
    static LifecycleState state;
    return state;
}

// Visits an object, its components, then its children, walking the live lists, so mark must not
// add, remove or reparent anything.
void MarkSubtree(GameObject& object, const std::function<void(Object&)>& mark) {
    mark(object);
    for (const auto& c : object.components()) {
        mark(*c);
    }
    for (Transform* child : object.transform().children()) {
        MarkSubtree(child->gameObject(), mark);
    }
}

// Transforms get no lifecycle callbacks and cannot be destroyed apart from their object, so
// several steps below test for them.
bool IsTransform(const Component& c) {
    return dynamic_cast<const Transform*>(&c) != nullptr;
}
} // namespace

void ObjectLifecycle::LogThrow(Component& component, std::string_view callback, const char* what) {
    if (what != nullptr) {
        Log::Error("{}.{} on '{}' threw: {}", TypeName(typeid(component)), callback,
                   component.gameObject().name(), what);
    } else {
        Log::Error("{}.{} on '{}' threw an unknown exception", TypeName(typeid(component)), callback,
                   component.gameObject().name());
    }
}

void ObjectLifecycle::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) {
        CollectSubtree(child->gameObject(), out);
    }
}

void ObjectLifecycle::Awaken(Component& c) {
    if (c.awoken_ || c.IsDestroyed()) {
        return;
    }
    // Set before Awake runs, so a callback that leads back here cannot awaken the component twice.
    c.awoken_ = true;
    if (IsTransform(c)) {
        return;
    }
    PlayerLoop::Register(c);
    SafeCall(c, "Awake", [&] { c.Awake(); });
}

void ObjectLifecycle::Enable(Component& c) {
    if (c.enabledState_ || !c.enabled_ || !c.awoken_ || c.IsDestroyed() ||
        !c.gameObject_->activeInHierarchy_ || IsTransform(c)) {
        return;
    }
    c.enabledState_ = true;
    SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_) {
        PlayerLoop::QueueStart(c);
    }
    // OnEnable may have switched the component off again, so the flag is worked out afresh. On a
    // first enable started_ is still false, which keeps updateReady_ false until
    // PlayerLoop::RunStarts has called Start; a component that started earlier gets its frame
    // callbacks back at once.
    c.updateReady_ = c.enabledState_ && c.started_;
}

// Does not test IsDestroyed, because teardown relies on it to send OnDisable to components already
// marked destroyed. The enabledState_ check pairs each OnDisable with an earlier OnEnable.
void ObjectLifecycle::Disable(Component& c) {
    if (!c.enabledState_) {
        return;
    }
    c.enabledState_ = false;
    c.updateReady_ = false;
    SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
}

void ObjectLifecycle::ComponentAdded(Component& c) {
    if (Building()) {
        ObjectLifecycleStatics().pendingAwake.push_back(c.GetInstanceId());
        return;
    }
    // On an inactive object nothing happens yet; Activate awakens the component later.
    if (c.gameObject_->activeInHierarchy_) {
        Awaken(c);
        Enable(c);
    }
}

// Before the component is awake, Enable returns early; the enabled_ flag is read again when Awaken
// and Enable run on activation.
void ObjectLifecycle::EnabledChanged(Component& c) {
    if (c.enabled_) {
        Enable(c);
    } else {
        Disable(c);
    }
}

void ObjectLifecycle::RefreshActivation(GameObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    const Transform* parent = object.transform().parent();
    // An object with activeSelf_ true under an inactive parent gives desired false; it is already
    // inactive, so nothing runs until the parent is activated.
    const bool desired = object.activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (desired == object.activeInHierarchy_) {
        return;
    }
    if (desired) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void ObjectLifecycle::Activate(GameObject& object) {
    // Set before the callbacks, since Enable and ComponentAdded both read it. A component added by
    // an Awake below is awakened on the spot, and its flags make this loop's later visit harmless.
    // If a callback deactivates the object, the loop stops.
    object.activeInHierarchy_ = true;
    for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
        Component& c = *object.components_[i];
        if (Building()) {
            // A component can be queued twice, once when added and again here; the second entry
            // finds its flags set and does nothing.
            ObjectLifecycleStatics().pendingAwake.push_back(c.GetInstanceId());
            continue;
        }
        Awaken(c);
        Enable(c);
    }
    // A copy, because callbacks may reparent children; each child is therefore checked again
    // before the cascade enters it.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        GameObject& go = child->gameObject();
        if (!object.activeInHierarchy_) {
            break;
        }
        if (child->parent() == &object.transform() && go.activeSelf_ && !go.activeInHierarchy_ &&
            !go.IsDestroyed()) {
            Activate(go);
        }
    }
}

void ObjectLifecycle::Deactivate(GameObject& object) {
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        Disable(c);
        CoroutineScheduler::StopAll(c);
    }
    for (auto& hook : ObjectLifecycleStatics().deactivateHooks) {
        hook(object);
    }
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        GameObject& go = child->gameObject();
        if (child->parent() == &object.transform() && go.activeInHierarchy_) {
            Deactivate(go);
        }
    }
}

void ObjectLifecycle::RequestDestroy(Object& object, float delay) {
    if (object.IsDestroyed()) {
        return;
    }
    if (delay > 0) {
        // A delay of 2 requested at time 10 is due at 12. The object stays fully alive until then,
        // and a zero or negative delay skips this branch.
        ObjectLifecycleStatics().delayed.push_back({object.GetInstanceId(), Time::time() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        MarkSubtree(*go, [](Object& o) {
            o.MarkDestroyed();
            if (auto* c = dynamic_cast<Component*>(&o)) {
                c->updateReady_ = false; // no more frame callbacks, from this moment on
            }
        });
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (IsTransform(*c)) {
            Log::Error("Destroying the Transform of '{}' is not allowed; destroy the GameObject instead",
                       c->gameObject().name());
            return;
        }
        c->MarkDestroyed();
        c->updateReady_ = false;
    }
    // Only the root is queued, as Teardown gathers the descendants itself. A child requested
    // before its parent sits earlier in the queue and is detached and freed first.
    ObjectLifecycleStatics().pendingDestroy.push_back(&object);
}

void ObjectLifecycle::TeardownComponent(Component& c) {
    Disable(c);
    CoroutineScheduler::StopAll(c);
    InvokeScheduler::Cancel(c.GetInstanceId(), "");
    if (c.awoken_) {
        SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    auto& list = c.gameObject_->components_;
    // Erasing the owning pointer frees the component, so c must not be used after this line.
    std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

// Runs in three passes over the subtree: OnDisable through Deactivate, then OnDestroy, then
// freeing. No object in the subtree is freed until all its OnDestroy calls are done, so those
// callbacks can still reach their relatives.
void ObjectLifecycle::Teardown(GameObject& object) {
    if (object.activeInHierarchy_) {
        Deactivate(object);
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            // Needed although Deactivate does the same, because that cascade skips objects that
            // were already inactive.
            CoroutineScheduler::StopAll(c);
            InvokeScheduler::Cancel(c.GetInstanceId(), "");
            if (c.awoken_ && !IsTransform(c)) {
                SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
            }
        }
    }
    object.transform().DetachFromParent();
    // Free children before parents so no transform ever points at freed memory.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* go = *it;
        if (go->scene_ != nullptr) {
            auto owned = go->scene_->Release(go);
            owned.reset();
        }
    }
}

void ObjectLifecycle::FlushDestroyed() {
    auto& s = ObjectLifecycleStatics();
    // Delayed destroys that are due join this flush.
    for (std::size_t i = 0; i < s.delayed.size();) {
        // The small margin absorbs rounding: with due at 12, a clock reading 11.9999995 already
        // counts.
        if (Time::time() + 1e-6 >= s.delayed[i].due) {
            Object* target = Object::Resolve(s.delayed[i].id);
            s.delayed.erase(s.delayed.begin() + static_cast<std::ptrdiff_t>(i));
            if (target != nullptr) {
                RequestDestroy(*target, 0);
            }
        } else {
            ++i;
        }
    }
    // Teardown callbacks may destroy more: repeat until nothing is queued. Components go before objects
    // so a component queued beside its own object is never reached after the object freed it.
    while (!s.pendingDestroy.empty()) {
        std::vector<Object*> batch;
        // Swapping leaves the shared queue empty, so requests made by the callbacks below collect
        // there for the next round and do not disturb this batch.
        batch.swap(s.pendingDestroy);
        std::vector<GameObject*> objects;
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                objects.push_back(go);
            } else {
                TeardownComponent(static_cast<Component&>(*o));
            }
        }
        for (GameObject* go : objects) {
            Teardown(*go);
        }
    }
}

// The flush is not limited to this scene: whatever else is queued or due is torn down with it.
void ObjectLifecycle::DestroyAllIn(Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        RequestDestroy(*root, 0);
    }
    FlushDestroyed();
}

// Hooks outlive Reset, so a subsystem should add its hook once and not again after each reset.
void ObjectLifecycle::AddDeactivateHook(std::function<void(GameObject&)> hook) {
    ObjectLifecycleStatics().deactivateHooks.push_back(std::move(hook));
}

void ObjectLifecycle::BeginBuild() {
    ObjectLifecycleStatics().buildStarts.push_back(ObjectLifecycleStatics().pendingAwake.size());
}

void ObjectLifecycle::EndBuild() {
    auto& s = ObjectLifecycleStatics();
    if (s.buildStarts.empty()) {
        return;
    }
    // With an outer scope starting at 0 and an inner one at 3, closing the inner one only pops the
    // 3; closing the outer one then awakens everything from 0 on.
    const std::size_t start = s.buildStarts.back();
    s.buildStarts.pop_back();
    if (!s.buildStarts.empty()) {
        return; // an enclosing scope is still open: its close awakens these too
    }
    // A scope opened by an Awake below appends after this range and removes its own entries when it closes,
    // so this range stays intact.
    for (std::size_t i = start; i < s.pendingAwake.size(); ++i) {
        auto* c = static_cast<Component*>(Object::Resolve(s.pendingAwake[i]));
        // Entries that were destroyed during the build resolve to null, and those on inactive
        // objects wait for Activate.
        if (c != nullptr && c->gameObject_->activeInHierarchy_) {
            Awaken(*c);
            Enable(*c);
        }
    }
    s.pendingAwake.resize(start);
}

bool ObjectLifecycle::Building() {
    return !ObjectLifecycleStatics().buildStarts.empty();
}

void ObjectLifecycle::Reset() {
    auto& s = ObjectLifecycleStatics();
    s.pendingDestroy.clear();
    s.delayed.clear();
    s.pendingAwake.clear();
    s.buildStarts.clear();
}

} // namespace engine
