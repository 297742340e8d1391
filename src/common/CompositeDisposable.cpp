#include "common/CompositeDisposable.h"

#include <utility>

namespace common {

void CompositeDisposable::Add(Subscription subscription) {
    if (disposed_) {
        subscription.Dispose();
        return;
    }
    subscriptions_.push_back(std::move(subscription));
}

void CompositeDisposable::Dispose() {
    disposed_ = true;
    Clear();
}

void CompositeDisposable::Clear() {
    // Ending a subscription destroys its handler, whose captures may reach this group: detach the list first.
    std::vector<Subscription> ending = std::move(subscriptions_);
    subscriptions_.clear();
    for (auto& s : ending) {
        s.Dispose();
    }
}

} // namespace common
