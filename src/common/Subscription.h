#pragma once
// Subscription: the handle a stream (Subject, ReactiveProperty) returns for one subscriber.
// Dropping the handle does not end the subscription; Dispose does, and so does the death of the component
// it was tied to with AddTo.
#include "engine/core/Event.h"

#include <utility>

namespace engine {
class Component;
}

namespace common {

class CompositeDisposable;

class Subscription {
public:
    /// An empty handle: Dispose does nothing, IsActive is false.
    Subscription() = default;
    /// A handle to one subscriber of a stream's event (made by the streams).
    explicit Subscription(engine::Connection connection) : connection_(std::move(connection)) {}

    /// Ends the subscription; does nothing when it already ended or the stream is gone.
    void Dispose();
    /// True while values still reach the subscriber.
    bool IsActive() const;

    /// Ties the subscription to a component: once the component is destroyed the subscriber is skipped and
    /// dropped. A dead or missing component ends the subscription at once. Replaces an earlier owner.
    Subscription& AddTo(const engine::Component* owner);
    /// Adds the subscription to a group that disposes it with the others.
    Subscription& AddTo(CompositeDisposable& group);

private:
    engine::Connection connection_;
};

} // namespace common
