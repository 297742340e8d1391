/*
 * Forwards the handle's work to the engine connection it wraps.
 */
#include "common/Subscription.h"

#include "common/CompositeDisposable.h"
#include "engine/core/Component.h"

namespace common {

void Subscription::Dispose() {
    connection_.Disconnect();
}

bool Subscription::IsActive() const {
    return connection_.Connected();
}

Subscription& Subscription::AddTo(const engine::Component* owner) {
    if (!engine::IsAlive(owner)) {
        Dispose();
        return *this;
    }
    connection_.SetOwner(*owner);
    return *this;
}

Subscription& Subscription::AddTo(CompositeDisposable& group) {
    // The group gets a copy, so this handle stays usable; a group already disposed ends the
    // subscription at once.
    group.Add(*this);
    return *this;
}

} // namespace common
