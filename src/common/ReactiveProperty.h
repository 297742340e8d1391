#pragma once
// ReactiveProperty<T>: a value with a stream of its changes. A new subscriber receives the current value at
// once, then every change; setting an equal value (by operator==) notifies nobody.
#include "common/Observable.h"
#include "common/ObserverList.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace common {

template <class T> class ReactiveProperty final : public Observable<T> {
public:
    using typename Observable<T>::Handler;

    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : value_(std::move(initial)), version_(std::make_shared<std::uint64_t>(0)),
          observers_(std::make_shared<detail::ObserverList<T>>()) {}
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
        // The check holds the counter, not this property, in case a subscriber destroys the property.
        observers_->Publish(sent, [counter = version_, version] { return *counter != version; });
    }

    /// Adds a subscriber and calls it at once with the current value.
    Subscription Subscribe(Handler handler) override {
        Subscription subscription = observers_->Add(handler);
        const T current = value_;
        handler(current);
        return subscription;
    }
    /// Number of live subscribers.
    std::size_t ObserverCount() const { return observers_->Count(); }

private:
    T value_;
    std::shared_ptr<std::uint64_t> version_; // counts SetValue calls that changed the value
    std::shared_ptr<detail::ObserverList<T>> observers_;
};

} // namespace common
