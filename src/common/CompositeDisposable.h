#pragma once
// CompositeDisposable: a group of subscriptions disposed together, typically a member of the subscriber
// so that its subscriptions end with it.
#include "common/Subscription.h"

#include <cstddef>
#include <vector>

namespace common {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    /// Disposes every subscription still in the group.
    ~CompositeDisposable() { Dispose(); }

    /// Adds a subscription; after Dispose it is disposed at once instead.
    void Add(Subscription subscription);
    /// Disposes every subscription of the group; later additions are disposed as they come.
    void Dispose();
    /// Disposes every subscription of the group and keeps the group open for new ones.
    void Clear();
    bool IsDisposed() const { return disposed_; }
    /// Number of subscriptions held (active or not).
    std::size_t Count() const { return subscriptions_.size(); }

private:
    std::vector<Subscription> subscriptions_;
    bool disposed_ = false;
};

} // namespace common
