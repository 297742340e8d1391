/*
 * Exercises an event stream that passes each value to its current subscribers and keeps nothing
 * for later ones. Most cases disturb it during delivery: subscribers dispose each other,
 * subscribe, publish again, throw or destroy the subject. The rest tie subscriptions to an owner,
 * either a component, whose death ends them, or a group that disposes them together. Results are
 * read from lists or counters that the callbacks fill.
 */
#include "common/Subject.h"
#include "common/CompositeDisposable.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

using common::CompositeDisposable;
using common::Subject;
using common::Subscription;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(Subject, LateSubscriberReceivesOnlyLaterValues) {
    Subject<int> subject;
    std::vector<int> early, late;
    subject.Subscribe([&](int v) { early.push_back(v); });
    subject.OnNext(1);
    subject.Subscribe([&](int v) { late.push_back(v); });
    subject.OnNext(2);
    EXPECT_THAT(early, ElementsAre(1, 2));
    EXPECT_THAT(late, ElementsAre(2));
}

TEST(Subject, DisposeEndsDeliveryAndIsHarmlessTwice) {
    Subject<int> subject;
    std::vector<int> got;
    Subscription s = subject.Subscribe([&](int v) { got.push_back(v); });
    subject.OnNext(1);
    s.Dispose();
    s.Dispose();
    subject.OnNext(2);
    EXPECT_THAT(got, ElementsAre(1));
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, ChangesToTheSubscribersDuringDelivery) {
    struct Case {
        const char* name;
        // What the first subscriber does on the first value; returns the values each of three subscribers
        // got.
        std::function<void(Subject<int>&, Subscription& self, Subscription& second, std::vector<int>& extra)>
            act;
        std::vector<int> first, second, extra;
    };
    const Case cases[] = {
        {"disposing a later subscriber skips it at once",
         [](Subject<int>&, Subscription&, Subscription& second, std::vector<int>&) { second.Dispose(); },
         {1, 2},
         {},
         {}},
        {"disposing itself stops later values",
         [](Subject<int>&, Subscription& self, Subscription&, std::vector<int>&) { self.Dispose(); },
         {1},
         {1, 2},
         {}},
        {"a subscriber added during delivery gets only the next value",
         [](Subject<int>& s, Subscription&, Subscription&, std::vector<int>& extra) {
             s.Subscribe([&extra](int v) { extra.push_back(v); });
         },
         {1, 2},
         {1, 2},
         {2}},
        {"a nested value reaches everyone before the outer one goes on",
         [](Subject<int>& s, Subscription&, Subscription&, std::vector<int>&) { s.OnNext(10); },
         {1, 10, 2},
         {10, 1, 2},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> subject;
        std::vector<int> first, second, extra;
        // Declared before the callbacks, which reach them by reference. Both are assigned before
        // the first value goes out, since subscribing delivers nothing by itself.
        Subscription self, other;
        bool acted = false;
        self = subject.Subscribe([&](int v) {
            first.push_back(v);
            if (!acted) {
                // Set before the action, not after it: the nested OnNext(10) enters this callback
                // again and would otherwise recurse without end.
                acted = true;
                // In the nested case the first subscriber has stored 1 when 10 goes out to both;
                // only then does the second one receive 1. That gives 1, 10, 2 for the first and
                // 10, 1, 2 for the second.
                c.act(subject, self, other, extra);
            }
        });
        other = subject.Subscribe([&](int v) { second.push_back(v); });
        subject.OnNext(1);
        subject.OnNext(2);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(extra, c.extra);
    }
}

TEST(Subject, SubjectDestroyedByItsSubscriberEndsSafely) {
    auto subject = std::make_unique<Subject<int>>();
    int afterwards = 0;
    // Destroys the subject while its own OnNext is still on the stack. The delivery therefore
    // cannot depend on the Subject object itself to reach the second subscriber.
    Subscription s = subject->Subscribe([&](int) { subject.reset(); });
    subject->Subscribe([&](int) { ++afterwards; });
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(afterwards, 1) << "the delivery in progress finishes";
    EXPECT_FALSE(s.IsActive());
    s.Dispose(); // the handle outlives its subject
}

TEST(Subject, SubscriberExceptionReachesThePublisherAndLeavesTheSubjectUsable) {
    Subject<int> subject;
    std::vector<int> got;
    subject.Subscribe([&](int v) {
        // Throws before storing anything, so 1 does not appear in the result.
        if (v == 1) {
            throw std::runtime_error("boom");
        }
        got.push_back(v);
    });
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    // Adds 100 to tell the two subscribers apart: if disposing it failed, the value 2 would also
    // leave 102 in the list.
    Subscription late = subject.Subscribe([&](int v) { got.push_back(100 + v); });
    late.Dispose(); // compaction must work again after the exception
    subject.OnNext(2);
    EXPECT_THAT(got, ElementsAre(2));
}

struct Listener : engine::Component {};

class SubjectOwnerTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
        object = engine::GameObject::Create("Listener");
        listener = object->AddComponent<Listener>();
    }
    engine::GameObject* object = nullptr;
    Listener* listener = nullptr;
};

TEST_F(SubjectOwnerTest, SubscriptionTiedToADestroyedComponentIsSkippedAndDropped) {
    Subject<int> subject;
    std::vector<int> got;
    // AddTo returns the subscription, so the handle can still be checked after the owner has died.
    Subscription s = subject.Subscribe([&](int v) { got.push_back(v); }).AddTo(listener);
    subject.OnNext(1);

    engine::Destroy(object); // dead at once, freed at the end of the frame
    subject.OnNext(2);
    Step(1);
    subject.OnNext(3);

    EXPECT_THAT(got, ElementsAre(1));
    EXPECT_FALSE(s.IsActive());
    // Being skipped is not enough; the entry must also leave the list, or dead owners would pile
    // up in a subject that lives long.
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST_F(SubjectOwnerTest, AddToADeadComponentEndsTheSubscriptionAtOnce) {
    Subject<int> subject;
    int calls = 0;
    // Only the component is destroyed, not its object. No frame passes before AddTo, so the
    // pointer still refers to a dead component that has not been freed.
    engine::Destroy(listener);
    Subscription s = subject.Subscribe([&](int) { ++calls; }).AddTo(listener);
    subject.OnNext(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SubjectOwnerTest, SubscriptionOfALiveComponentKeepsReceiving) {
    Subject<int> subject;
    int calls = 0;
    subject.Subscribe([&](int) { ++calls; }).AddTo(listener);
    object->SetActive(false); // liveness, not activity, decides
    Step(2);
    subject.OnNext(1);
    EXPECT_EQ(calls, 1);
}

TEST(CompositeDisposable, DisposesItsSubscriptionsAndThoseAddedLater) {
    Subject<int> subject;
    int calls = 0;
    Subscription kept = subject.Subscribe([&](int) { ++calls; });
    {
        CompositeDisposable group;
        // The weights 1, 10 and 100 show who was called: 111 means all three. After the block only
        // the first subscriber adds its 1, which makes 112.
        subject.Subscribe([&](int) { calls += 10; }).AddTo(group);
        subject.Subscribe([&](int) { calls += 100; }).AddTo(group);
        subject.OnNext(0);
        EXPECT_EQ(calls, 111);
    } // the group ends with its owner
    subject.OnNext(0);
    EXPECT_EQ(calls, 112);

    CompositeDisposable closed;
    closed.Dispose();
    // A disposed group does not hold new subscriptions but ends them on arrival, so a late AddTo
    // cannot leave one running without an owner.
    Subscription late = subject.Subscribe([&](int) { calls += 1000; }).AddTo(closed);
    EXPECT_FALSE(late.IsActive());
    EXPECT_TRUE(kept.IsActive());
}

} // namespace
