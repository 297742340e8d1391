#pragma once
// Subject<T>: a publish/subscribe stream. OnNext delivers a value at once to every current subscriber;
// a later subscriber receives only later values. Subscribing, disposing and publishing from inside a
// delivery are safe (see ObserverList for the rules).
#include "common/Observable.h"
#include "common/ObserverList.h"

#include <memory>

namespace common {

template <class T> class Subject final : public Observable<T> {
public:
    using typename Observable<T>::Handler;

    Subject() : observers_(std::make_shared<detail::ObserverList<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// Adds a subscriber that receives every value sent from now on.
    Subscription Subscribe(Handler handler) override { return observers_->Add(std::move(handler)); }
    /// Sends value to every current, live subscriber, in subscription order.
    void OnNext(const T& value) { observers_->Publish(value); }
    /// True when at least one live subscriber would receive the next value.
    bool HasObservers() const { return observers_->Count() > 0; }
    /// Number of live subscribers.
    std::size_t ObserverCount() const { return observers_->Count(); }
    /// Ends every subscription.
    void Clear() { observers_->Clear(); }

private:
    std::shared_ptr<detail::ObserverList<T>> observers_;
};

} // namespace common
