/*
 * Checks that a sink lets others subscribe to an event without letting them raise, clear or swap
 * it, and that subscriptions end when they should. The first part is settled at compile time by
 * concepts. The rest raises events through a small owner class and compares what recording
 * handlers heard, including cases where a handler disconnects, subscribes or destroys the event
 * during the raise.
 */
#include "engine/core/Sink.h"

#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::Connection;
using engine::Event;
using engine::ScopedConnection;
using engine::Sink;
using testing::ElementsAre;

namespace {

// A sink must offer connecting only: raising, clearing and swapping stay with the event's owner.
template <class T>
concept CanRaise = requires(T t) {
    // Asks only whether the call would compile; nothing is run.
    t.Invoke(1);
};
template <class T>
concept CanClear = requires(T t) {
    t.Clear();
};
template <class T>
concept CanSwap = requires(T t, Event<int>& other) {
    t.Swap(other);
};
template <class T>
concept CanConnect = requires(T t) {
    t.Subscribe([](int) {});
};

// Proves the concepts on a real event first. If one named a method wrongly, the negative checks on
// the sink would pass without testing anything.
static_assert(CanRaise<Event<int>> && CanClear<Event<int>> && CanSwap<Event<int>>,
              "the traits detect an event");
static_assert(!CanRaise<Sink<int>> && !CanRaise<const Sink<int>>, "a sink cannot raise its event");
static_assert(!CanClear<Sink<int>> && !CanSwap<Sink<int>>, "a sink cannot drop others' subscribers");
static_assert(CanConnect<Sink<int>> && CanConnect<const Sink<int>>, "a sink connects");
static_assert(!std::is_copy_assignable_v<Sink<int>>, "a sink member can never be pointed at another event");

/// An owner the way the engine and games write them: a private event, a sink for everybody else.
class Counter {
public:
    // Hands out a sink by value, made from the private event, so callers can connect while only
    // Set can raise.
    Sink<int> Changed() { return changed_; }
    void Set(int value) { changed_.Invoke(value); }

private:
    Event<int> changed_;
};

struct Listener : engine::Component {};

class SinkTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
    }
    Listener* MakeListener(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<Listener>();
    }
    /// A handler that records "tag:value".
    std::function<void(int)> Record(const std::string& tag) {
        // Copies the tag, so the handler stays valid after this returns. It also keeps a pointer
        // to the fixture, whose list it writes to.
        return [this, tag](int v) { heard.push_back(tag + ":" + std::to_string(v)); };
    }

    Counter counter;
    std::vector<std::string> heard;
};

TEST_F(SinkTest, HandlersConnectedThroughTheSinkHearTheOwnerInOrder) {
    Listener* owner = MakeListener("Owner");
    counter.Changed().Subscribe(Record("plain"));
    counter.Changed().Subscribe(owner, Record("owned"));
    counter.Set(1);
    EXPECT_THAT(heard, ElementsAre("plain:1", "owned:1"));
    EXPECT_EQ(counter.Changed().SubscriberCount(), 2u);
}

TEST_F(SinkTest, ADeadOwnersHandlerIsSkippedAtOnceAndDropped) {
    Listener* gone = MakeListener("Gone");
    Listener* kept = MakeListener("Kept");
    Connection c = counter.Changed().Subscribe(gone, Record("gone"));
    counter.Changed().Subscribe(kept, Record("kept"));

    engine::Destroy(&gone->gameObject()); // dead now, freed at the end of the frame
    // The connection reports its end as soon as the owner is dead, without an explicit Disconnect.
    EXPECT_FALSE(c.Connected());
    // Raised once before the dead owner is freed and once after, as the handler has to be skipped
    // in both states.
    counter.Set(1);
    Step();
    counter.Set(2);

    EXPECT_THAT(heard, ElementsAre("kept:1", "kept:2"));
    EXPECT_EQ(counter.Changed().SubscriberCount(), 1u);
}

TEST_F(SinkTest, AScopedConnectionEndsWithItsHolderOrWhenReplaced) {
    // Held through a pointer so the test can end the connection's life midway with reset().
    auto holder = std::make_unique<ScopedConnection>(counter.Changed().Subscribe(Record("first")));
    ScopedConnection replaced = counter.Changed().Subscribe(Record("old"));
    counter.Set(1);

    replaced = counter.Changed().Subscribe(Record("new")); // the old subscription ends
    holder.reset();
    counter.Set(2);

    // Value 1 reaches the first two handlers. Then "old" is replaced and "first" loses its holder,
    // so value 2 reaches only "new".
    EXPECT_THAT(heard, ElementsAre("first:1", "old:1", "new:2"));
    EXPECT_TRUE(replaced.Connected());
    EXPECT_EQ(counter.Changed().SubscriberCount(), 1u);
}

TEST_F(SinkTest, DisconnectingDuringARaise) {
    struct Case {
        const char* name;
        // Run by the first subscriber on the first raise; `second` is the later subscriber.
        std::function<void(Sink<int>, Connection& self, Connection& second,
                           const engine::Object* secondOwner)>
            act;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a later subscriber disconnected is skipped by the running raise",
         [](Sink<int>, Connection&, Connection& second, const engine::Object*) { second.Disconnect(); },
         {"a:1", "a:2"}},
        {"a later owner disconnected through the sink is skipped",
         [](Sink<int> sink, Connection&, Connection&, const engine::Object* owner) {
             sink.Disconnect(owner);
         },
         {"a:1", "a:2"}},
        {"a subscriber disconnecting itself still lets the others hear",
         [](Sink<int>, Connection& self, Connection&, const engine::Object*) { self.Disconnect(); },
         {"a:1", "b:1", "b:2"}},
        {"a subscriber added during the raise hears only the next one",
         [this](Sink<int> sink, Connection&, Connection&, const engine::Object*) {
             // The new handler misses value 1, although it was added before that raise ended, and
             // hears value 2 after the two older ones.
             sink.Subscribe(Record("c"));
         },
         {"a:1", "b:1", "a:2", "b:2", "c:2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // A new event for each case, so no subscribers carry over.
        Counter local;
        Listener* owner = MakeListener("B");
        // Declared before the subscriptions because the first handler captures both by reference.
        // They are assigned before Set runs, so the handler finds them connected.
        Connection self, second;
        bool acted = false;
        self = local.Changed().Subscribe([&](int v) {
            Record("a")(v);
            if (!acted) {
                // Acts on the first raise only; otherwise the last case would add another "c" on
                // value 2. The entry for "a" is recorded before acting, so it is there even when
                // the handler disconnects itself.
                acted = true;
                c.act(local.Changed(), self, second, owner);
            }
        });
        second = local.Changed().Subscribe(owner, Record("b"));
        local.Set(1);
        local.Set(2);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(SinkTest, DisconnectingAnOwnerLeavesOtherSubscribers) {
    Listener* a = MakeListener("A");
    Listener* b = MakeListener("B");
    counter.Changed().Subscribe(a, Record("a1"));
    counter.Changed().Subscribe(b, Record("b"));
    counter.Changed().Subscribe(a, Record("a2"));
    counter.Changed().Subscribe(Record("free"));
    // Ends both of this owner's subscriptions, though another owner's stands between them.
    counter.Changed().Disconnect(a);
    // A null owner must not be taken to mean the handlers subscribed without one, so "free" still
    // hears the value.
    counter.Changed().Disconnect(nullptr); // no owner: nothing to end
    counter.Set(1);
    EXPECT_THAT(heard, ElementsAre("b:1", "free:1"));
}

TEST_F(SinkTest, AnEventDestroyedByItsHandlerFinishesTheRaise) {
    auto owner = std::make_unique<Counter>();
    // Destroys the counter, and with it the event, while that event is still calling its handlers.
    Connection c = owner->Changed().Subscribe([&](int) { owner.reset(); });
    owner->Changed().Subscribe(Record("after"));
    owner->Set(1);
    EXPECT_EQ(owner, nullptr);
    EXPECT_THAT(heard, ElementsAre("after:1")) << "the raise in progress goes on";
    // The handle must notice that its event is gone, and disconnecting it then has to be harmless.
    EXPECT_FALSE(c.Connected());
    c.Disconnect(); // the handle outlives its event
}

} // namespace
