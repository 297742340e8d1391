#pragma once
// Observable<T>: the subscribing side of a stream of values. Publishers keep the Subject (or property)
// and hand out this interface, so that only they can send.
#include "common/Subscription.h"

#include <functional>

namespace common {

template <class T> class Observable {
public:
    using Handler = std::function<void(const T&)>;

    virtual ~Observable() = default;
    /// Adds a subscriber; the returned handle ends it (Dispose) or ties it to a component (AddTo).
    virtual Subscription Subscribe(Handler handler) = 0;
};

} // namespace common
