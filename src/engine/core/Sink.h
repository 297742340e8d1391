#pragma once
// Sink<Args...>: the subscribing side of an Event. An owner keeps its Event private and hands out a sink, so
// anyone may connect and disconnect, while raising and clearing stay with the owner.
// A sink is a view: it is valid while its event lives, so hand it out by value and do not keep it.
#include "engine/core/Event.h"

#include <cstddef>
#include <utility>

namespace engine {

template <class... Args> class Sink {
public:
    using Handler = typename Event<Args...>::Handler;

    /// A view of event (an owner's accessor returns its private event as a sink).
    Sink(Event<Args...>& event) : event_(&event) {}

    /// Subscribes a handler owned by a scene object: it is skipped and dropped once the owner is destroyed.
    Connection Subscribe(const Object* owner, Handler handler) const {
        return event_->Subscribe(owner, std::move(handler));
    }
    /// Subscribes a handler with no owner; it lives until disconnected (keep the connection, or make it a
    /// ScopedConnection member so that it ends with its holder).
    Connection Subscribe(Handler handler) const { return event_->Subscribe(std::move(handler)); }
    /// Ends every subscription owned by owner.
    void Disconnect(const Object* owner) const { event_->Disconnect(owner); }
    /// Number of subscribers still connected whose owner (if any) is alive.
    std::size_t SubscriberCount() const { return event_->SubscriberCount(); }

private:
    Event<Args...>* const event_; // const: a sink member of a component can never be pointed elsewhere
};

} // namespace engine
