#pragma once
// Subject<T>: a publish/subscribe stream. OnNext delivers a value at once to every current subscriber;
// a later subscriber receives only later values. Subscribing, disposing and publishing from inside a
// delivery are safe, and a subscriber tied to a dead component is skipped (the rules of engine::Event).
#include "common/Observable.h"
#include "engine/core/Event.h"

#include <cstddef>
#include <utility>

namespace common {

template <class T> class Subject final : public Observable<T> {
public:
    using typename Observable<T>::Handler;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// Adds a subscriber that receives every value sent from now on.
    Subscription Subscribe(Handler handler) override {
        return Subscription(observers_.Subscribe(std::move(handler)));
    }
    /// Sends value to every current, live subscriber, in subscription order.
    void OnNext(const T& value) { observers_.Invoke(value); }
    /// True when at least one live subscriber would receive the next value.
    bool HasObservers() const { return observers_.SubscriberCount() > 0; }
    /// Number of live subscribers.
    std::size_t ObserverCount() const { return observers_.SubscriberCount(); }
    /// Ends every subscription.
    void Clear() { observers_.Clear(); }

private:
    engine::Event<const T&> observers_;
};

} // namespace common
