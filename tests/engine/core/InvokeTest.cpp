/*
 * Checks delayed and repeating calls made through a component: when they run, how they are
 * cancelled by name, and what holds or drops them. Each step is a frame of 0.1 s, so delays can be
 * counted in frames. The callbacks only raise local counters, which the tests read between steps.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace {

struct Caller : engine::Component {};

class InvokeTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
        dt = 0.1f;
        caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
    }
    Caller* caller = nullptr;
};

TEST_F(InvokeTest, RunsOnceAfterTheDelayAndIsPendingUntilThen) {
    int calls = 0;
    caller->Invoke("Go", 0.25f, [&] { ++calls; });
    EXPECT_TRUE(caller->IsInvoking("Go"));
    EXPECT_FALSE(caller->IsInvoking("Other"));
    // After 2 frames 0.2 s have passed, less than 0.25 s; the third frame reaches 0.3 s and runs
    // the call.
    Step(2);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(caller->IsInvoking("Go"));
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(InvokeTest, CancelByNameLeavesOthers) {
    int a = 0, b = 0;
    caller->Invoke("A", 0.1f, [&] { ++a; });
    caller->Invoke("B", 0.1f, [&] { ++b; });
    caller->CancelInvoke("A");
    Step(2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(InvokeTest, RepeatingRunsAtItsRateUntilCancelled) {
    int ticks = 0;
    caller->InvokeRepeating("Tick", 0.0f, 0.2f, [&] {
        if (++ticks == 3) {
            // Cancels from inside its own callback, so the repeat must survive being removed while
            // it runs. The 20 frames last 2 s, time for far more than 3 ticks.
            caller->CancelInvoke("Tick");
        }
    });
    Step(20);
    EXPECT_EQ(ticks, 3);
}

TEST_F(InvokeTest, TimeScaleZeroHoldsTheCall) {
    int calls = 0;
    engine::Time::SetTimeScale(0.0f);
    caller->Invoke("Go", 0.1f, [&] { ++calls; });
    Step(10);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1.0f);
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(InvokeTest, DestroyedOwnerDropsItsCalls) {
    int calls = 0;
    caller->Invoke("Go", 0.1f, [&] { ++calls; });
    // The 0.1 s delay has not passed yet, so the call is still pending when its owner goes.
    engine::Destroy(&caller->gameObject());
    Step(5);
    EXPECT_EQ(calls, 0);
}

} // namespace
