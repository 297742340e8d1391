/*
 * Implements the base component mostly by forwarding: enabling goes to ObjectLifecycle, coroutines
 * to CoroutineScheduler, and delayed calls to InvokeScheduler under this component's instance id
 * and a name. The message table lives in the component itself, as name and handler pairs searched
 * in order. Several methods read gameObject_ unchecked, so the component must already belong to an
 * object.
 */
#include "engine/core/Component.h"

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/TypeName.h"

namespace engine {

Component::~Component() {
    PlayerLoop::Unregister(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // The new value is stored first, because EnabledChanged receives just the component and not
    // the value.
    ObjectLifecycle::EnabledChanged(*this);
}

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    // This asks about the object, not the component's own switch, so a disabled component on an
    // active object can still start a coroutine.
    if (IsDestroyed() || !gameObject_->activeInHierarchy()) {
        if (IsDestroyed()) {
            Log::Warning(
                "Coroutine couldn't be started because {} on '{}' is destroyed; start coroutines only from "
                "a live component",
                TypeName(typeid(*this)), gameObject_->name());
        } else {
            Log::Warning(
                "Coroutine couldn't be started because the game object '{}' is inactive; activate it "
                "first (SetActive(true)), or start the coroutine from OnEnable",
                gameObject_->name());
        }
        return {};
    }
    return CoroutineScheduler::Start(*this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    CoroutineScheduler::Stop(handle);
}
void Component::StopAllCoroutines() {
    CoroutineScheduler::StopAll(*this);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // A rate of 0 goes with a single call; InvokeRepeating turns away 0 and below, so the two
    // never mix.
    InvokeScheduler::Add(GetInstanceId(), name, delay, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    if (rate <= 0) {
        Log::Error(
            "InvokeRepeating '{}' on '{}' needs a rate above 0; nothing was scheduled. Use Invoke for a "
            "single delayed call",
            name, gameObject_->name());
        return;
    }
    InvokeScheduler::Add(GetInstanceId(), name, delay, rate, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
    InvokeScheduler::Cancel(GetInstanceId(), name);
}
void Component::CancelInvoke() {
    InvokeScheduler::Cancel(GetInstanceId(), "");
}
bool Component::IsInvoking(const std::string& name) const {
    return InvokeScheduler::IsPending(GetInstanceId(), name);
}
bool Component::IsInvoking() const {
    return InvokeScheduler::IsPending(GetInstanceId(), "");
}

void Component::RegisterMessage(std::string method, MessageHandler handler) {
    // Registering a name again replaces its handler, so the table holds at most one entry per
    // name.
    for (auto& [name, existing] : messages_) {
        if (name == method) {
            existing = std::move(handler);
            return;
        }
    }
    messages_.emplace_back(std::move(method), std::move(handler));
}

bool Component::ReceiveMessage(const std::string& method, const std::string& arg) {
    for (auto& [name, handler] : messages_) {
        if (name == method) {
            // Called through a copy, since the handler may call RegisterMessage, which could
            // replace this very function or reallocate messages_ while it runs.
            auto fn = handler;
            ObjectLifecycle::SafeCall(*this, method, [&] { fn(arg); });
            return true;
        }
    }
    return false;
}

} // namespace engine
