#include "common/Subscription.h"

#include "common/CompositeDisposable.h"
#include "engine/core/Component.h"

namespace common {

void Subscription::Dispose() {
    if (auto slots = slots_.lock()) {
        slots->Remove(id_);
    }
    slots_.reset();
}

bool Subscription::IsActive() const {
    auto slots = slots_.lock();
    return slots && slots->IsLive(id_);
}

Subscription& Subscription::AddTo(const engine::Component* owner) {
    if (!engine::IsAlive(owner)) {
        Dispose();
        return *this;
    }
    if (auto slots = slots_.lock()) {
        slots->SetOwner(id_, owner->GetInstanceId());
    }
    return *this;
}

Subscription& Subscription::AddTo(CompositeDisposable& group) {
    group.Add(*this);
    return *this;
}

} // namespace common
