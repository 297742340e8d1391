#pragma once
// Subscription: the handle a stream (Subject, ReactiveProperty) returns for one subscriber.
// Dropping the handle does not end the subscription; Dispose does, and so does the death of the component
// it was tied to with AddTo.
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>

namespace engine {
class Component;
}

namespace common {

class CompositeDisposable;

namespace detail {
/// The subscriber list of a stream, shared with its subscriptions so that a handle may outlive its stream.
class ObserverSlots {
public:
    virtual ~ObserverSlots() = default;
    virtual void Remove(std::uint64_t id) = 0;
    virtual void SetOwner(std::uint64_t id, engine::ObjectId owner) = 0;
    /// True while the subscriber is connected and its owner, if any, alive.
    virtual bool IsLive(std::uint64_t id) const = 0;
};
} // namespace detail

class Subscription {
public:
    /// An empty handle: Dispose does nothing, IsActive is false.
    Subscription() = default;
    /// A handle to subscriber id of slots (made by the streams).
    Subscription(std::weak_ptr<detail::ObserverSlots> slots, std::uint64_t id)
        : slots_(std::move(slots)), id_(id) {}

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
    std::weak_ptr<detail::ObserverSlots> slots_;
    std::uint64_t id_ = 0;
};

} // namespace common
