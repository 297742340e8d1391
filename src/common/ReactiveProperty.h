#pragma once
// ReactiveProperty<T>: a value with a stream of its changes. A new subscriber receives the current value at
// once, then every change; setting an equal value (by operator==) notifies nobody. Subscribers follow the
// rules of engine::Event (order, changes during a delivery, dead components skipped).
#include "common/Observable.h"
#include "engine/core/Event.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace common {

template <class T> class ReactiveProperty final : public Observable<T> {
public:
    using typename Observable<T>::Handler;

    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : value_(std::move(initial)), version_(std::make_shared<std::uint64_t>(0)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    /// The current value.
    const T& Value() const { return value_; }

    /// Stores value and, when it differs from the current one, sends it to every subscriber. When a
    /// subscriber sets a newer value during the delivery, the older one is not sent to the remaining
    /// subscribers, so every subscriber's last value is the property's value.
    void SetValue(T value) {
        if (value == value_) {
            return;
        }
        value_ = std::move(value);
        const std::uint64_t version = ++*version_;
        const T sent = value_;
        observers_.Invoke(sent, version);
    }

    /// Adds a subscriber and calls it at once with the current value.
    Subscription Subscribe(Handler handler) override {
        // Each delivery carries its version; the check reads the shared counter, not this property, in case
        // a subscriber destroys the property.
        Subscription subscription(
            observers_.Subscribe([counter = version_, handler](const T& value, std::uint64_t version) {
                if (*counter == version) {
                    handler(value);
                }
            }));
        const T current = value_;
        handler(current);
        return subscription;
    }
    /// Number of live subscribers.
    std::size_t ObserverCount() const { return observers_.SubscriberCount(); }

private:
    T value_;
    std::shared_ptr<std::uint64_t> version_; // counts SetValue calls that changed the value
    engine::Event<const T&, std::uint64_t> observers_;
};

} // namespace common
