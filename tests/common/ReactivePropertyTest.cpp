/*
 * Tests an observable value that hands its current value to a new subscriber at once and
 * afterwards reports changes only. The harder cases set the value or subscribe from inside a
 * callback, while a delivery is still under way.
 */
#include "common/ReactiveProperty.h"

#include <gmock/gmock.h>

#include <vector>

using common::ReactiveProperty;
using common::Subscription;
using testing::ElementsAre;

namespace {

TEST(ReactiveProperty, SubscriberGetsTheCurrentValueThenOnlyChanges) {
    ReactiveProperty<float> gravity(9.8f);
    gravity.SetValue(3.0f); // before anyone listens
    std::vector<float> got;
    // The returned Subscription is discarded, which does not end the subscription; only disposing
    // it does.
    gravity.Subscribe([&](float v) { got.push_back(v); });
    gravity.SetValue(3.0f); // equal: no notification
    gravity.SetValue(4.5f);
    gravity.SetValue(4.5f);
    EXPECT_THAT(got, ElementsAre(3.0f, 4.5f));
    EXPECT_EQ(gravity.Value(), 4.5f);
}

TEST(ReactiveProperty, DisposedSubscriberHearsNoMore) {
    ReactiveProperty<int> value;
    std::vector<int> got;
    Subscription s = value.Subscribe([&](int v) { got.push_back(v); });
    value.SetValue(1);
    s.Dispose();
    value.SetValue(2);
    EXPECT_THAT(got, ElementsAre(0, 1));
    EXPECT_EQ(value.ObserverCount(), 0u);
}

TEST(ReactiveProperty, NewerValueSetDuringDeliveryIsEveryonesLastValue) {
    ReactiveProperty<int> value;
    std::vector<int> first, second;
    value.Subscribe([&](int v) {
        first.push_back(v);
        if (v == 1) {
            // Runs while 1 is still on its way to the second subscriber. That one gets 2 and must
            // then be spared the outdated 1, or it would end on a value the property no longer
            // has.
            value.SetValue(2); // e.g. a clamp
        }
    });
    value.Subscribe([&](int v) { second.push_back(v); });
    value.SetValue(1);
    EXPECT_THAT(first, ElementsAre(0, 1, 2));
    EXPECT_THAT(second, ElementsAre(0, 2)) << "the stale 1 must not arrive after 2";
    EXPECT_EQ(value.Value(), 2);
}

TEST(ReactiveProperty, SubscribingDuringDeliveryGetsTheCurrentValueOnce) {
    ReactiveProperty<int> value;
    std::vector<int> late;
    bool subscribed = false;
    value.Subscribe([&](int v) {
        // The flag limits this to one inner subscription. Subscribing hands over 5 immediately,
        // and the delivery of 5 in progress must not hand it over again.
        if (v == 5 && !subscribed) {
            subscribed = true;
            value.Subscribe([&](int w) { late.push_back(w); });
        }
    });
    value.SetValue(5);
    value.SetValue(6);
    EXPECT_THAT(late, ElementsAre(5, 6));
}

} // namespace
