#pragma once
// Component: the base of all behaviour. Every callback is empty by default; the player loop calls them
// in the order documented on each declaration. One place, ObjectLifecycle, decides that order.
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collision;
class Collider;
class Collision2D;
class Collider2D;

class Component : public Object {
public:
    using MessageHandler = std::function<void(const std::string&)>;

    Component() = default;
    ~Component() override;

    /// Called once when the component is created on an active object, or when its object first becomes
    /// active. Every component the object template adds exists at this point.
    virtual void Awake() {}
    /// Called each time the component becomes enabled and its object active in the hierarchy.
    virtual void OnEnable() {}
    /// Called once, before the component's first Update, in the frame it is first enabled.
    virtual void Start() {}
    /// Called every frame while the component is enabled and its object active.
    virtual void Update() {}
    /// Called every frame after every Update, coroutine, tween and animator of the frame.
    virtual void LateUpdate() {}
    /// Called every fixed step (0.02 s of game time), before the physics worlds step.
    virtual void FixedUpdate() {}
    /// Called when the component is disabled, its object deactivated, or before OnDestroy.
    virtual void OnDisable() {}
    /// Called once when the component is destroyed, if it had been awoken.
    virtual void OnDestroy() {}
    /// Called when the application goes to the background (true) and comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Called once when the application quits, before any object is torn down.
    virtual void OnApplicationQuit() {}

    /// 3D contact and trigger callbacks, delivered after the physics step that produced them.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// 2D contact and trigger callbacks, delivered after the physics step that produced them.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    /// The object this component belongs to; valid for the component's whole life.
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    /// The component's own switch; it runs only when enabled and its object is active in the hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledState_; }

    /// Starts a coroutine owned by this component: it runs at once up to its first wait, and stops when
    /// this object is deactivated or destroyed. Logs a warning and does nothing on an inactive object.
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    /// Calls fn once after delay seconds of game time, under the given name.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    /// Calls fn after delay seconds and then every rate seconds, until cancelled.
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    /// Cancels this component's pending delayed calls of that name (all of them without a name).
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    /// False when the component's type is known not to override OnCollisionStay2D or OnTriggerStay2D, so the
    /// 2D physics need not gather a stay for it every step (set by AddComponent<T>; true when unknown).
    bool receivesContactStays2D() const { return receivesStays2D_; }

    /// The frame passes a component takes part in: those whose callback its type overrides. The player
    /// loop visits a component only in these, so a pile of objects whose components do nothing per frame
    /// costs nothing per frame (set by AddComponent<T>; every pass when unknown).
    enum EFramePass : std::uint8_t { UPDATE_PASS = 1, FIXED_UPDATE_PASS = 2, LATE_UPDATE_PASS = 4 };
    std::uint8_t framePasses() const { return framePasses_; }

    /// Registers a handler for the host message `method` sent to this object by name.
    void RegisterMessage(std::string method, MessageHandler handler);
    /// Delivers a message to this component; returns false when it has no handler for it.
    bool ReceiveMessage(const std::string& method, const std::string& arg);

private:
    friend class GameObject;
    friend class ObjectLifecycle;
    friend class PlayerLoop;

    GameObject* gameObject_ = nullptr;
    const void* exactType_ = nullptr; // component_detail::TypeKey of the type AddComponent made (or none)
    bool receivesStays2D_ = true;
    std::uint8_t framePasses_ = UPDATE_PASS | FIXED_UPDATE_PASS | LATE_UPDATE_PASS;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false; // OnEnable ran and OnDisable has not run since
    bool started_ = false;
    bool updateReady_ = false; // enabledState_ && started_: the hot flag the frame loops read
    bool inStartQueue_ = false;
    // The component's place in each of the player loop's lists (every component, then one per pass).
    std::array<std::size_t, 4> loopIndex_{SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
    std::vector<std::pair<std::string, MessageHandler>> messages_;
};

namespace component_detail {
/// One address per type: what AddComponent<T> records as a component's exact type, so GetComponent<T>
/// can tell an exact match by one comparison instead of a dynamic_cast.
template <class T> const void* TypeKey() {
    static const char key = 0;
    return &key;
}
// Overload resolution tells whether `&T::Update` (and the others) still names Component's own callback:
// the exact match to a pointer to Component's member wins over the template only when no class between
// T and Component declares it. A name that is neither (hidden by an unrelated overload) counts as overridden.
template <class T> struct Inherits {
    static constexpr bool From(void (Component::*)()) { return true; }
    template <class U> static constexpr bool From(void (U::*)()) { return false; }
};
} // namespace component_detail

/// The frame passes (Component::EFramePass) whose callback T overrides.
template <class T> constexpr std::uint8_t FramePassesOf() {
    using P = component_detail::Inherits<T>;
    std::uint8_t passes = 0;
    if constexpr (!requires { requires P::From(&T::Update); }) {
        passes |= Component::UPDATE_PASS;
    }
    if constexpr (!requires { requires P::From(&T::FixedUpdate); }) {
        passes |= Component::FIXED_UPDATE_PASS;
    }
    if constexpr (!requires { requires P::From(&T::LateUpdate); }) {
        passes |= Component::LATE_UPDATE_PASS;
    }
    return passes;
}

} // namespace engine
