/*
 * Drives the channel bridge and the host timer against a test host that records calls. SetAction
 * queues a callback and asks the host for a video; a later reward message, addressed to the object
 * named ShowADManager, runs what is pending and empties the queue. The queue is static and shared
 * by all users of the bridge, so a test that leaves callbacks behind must clear them. The timer
 * works on its own: it adds up physics time and calls the host once per period.
 */
#include "channel/ADManager.h"
#include "channel/ChannelResets.h"
#include "channel/RewardCallBackScripts.h"
#include "channel/TimeGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using channel::ADManager;
using channel::RewardCallBackScripts;
using testing::ElementsAre;

namespace {

class ChannelBridge : public testing_support::TestWorld {
protected:
    void SetUp() override {
        channel::ChannelResets::Register();
        TestWorld::SetUp();
        // The first scene of the list is loaded at once; B is there to be loaded by name later.
        LoadBuildList({{"A", [](engine::Scene&) {}}, {"B", [](engine::Scene&) {}}});
    }
    // Plays the host's part. The message finds its receiver by object name and waits in a queue,
    // so one frame has to run before the callbacks can be checked.
    void Reward() {
        engine::SendMessage("ShowADManager", "RewardCallBack", "");
        Step();
    }
};

struct RewardCase {
    const char* name;
    std::vector<char> script; // 'a'/'b': SetAction of that callback; 'r': a reward message; 'c': video closed
    std::vector<std::string> ran;
};

// A reward does not say which video it belongs to, so it runs the whole queue. In the first case a
// and b are both pending when r arrives, and both run in order; in the last case r takes a, and b,
// added afterwards, stays pending.
TEST_F(ChannelBridge, RewardRunsEveryPendingCallbackOnce) {
    const RewardCase cases[] = {
        {"two videos, one closed, then one reward", {'a', 'c', 'b', 'r'}, {"a", "b"}},
        {"two rewards after one video", {'a', 'r', 'r'}, {"a"}},
        {"a reward with nothing pending", {'r'}, {}},
        {"a new request after a reward waits for its own", {'a', 'r', 'b'}, {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ran;
        for (char step : c.script) {
            // The letter c matches neither branch: closing a video without a reward changes
            // nothing in the queue, so the callback of that video is still there for the next
            // reward.
            if (step == 'r') {
                Reward();
            } else if (step == 'a' || step == 'b') {
                // The step is copied because the loop variable is gone when the callback runs. The
                // two arguments of emplace_back build a string of one such character.
                ADManager::Instance().SetAction([&ran, step] { ran.emplace_back(1, step); });
            }
        }
        EXPECT_EQ(ran, c.ran);
        // A callback still pending here, as b is in the last case, refers to the list of this
        // round, which is about to be destroyed. Leaving it queued would let the next round's
        // reward write to a dead object.
        RewardCallBackScripts::Clear();
    }
}

// The callback is held and not run: asking for the video is no reward, so the pending count stays
// at one until the message arrives.
TEST_F(ChannelBridge, SetActionCallsTheHostAndLogs) {
    ADManager::Instance().SetAction([] {});
    EXPECT_EQ(host().CountOf("ShowVideo"), 1u);
    EXPECT_TRUE(HasLog("ShowVideo激励调用成功"));
    EXPECT_EQ(RewardCallBackScripts::PendingCount(), 1u);
}

// Pairs each operation with the host method it must reach. The names can differ, as with ExitGame
// and Exit. For ShowVideo the first argument is itself the host method, and the other two are not
// passed on, which is why the argument list is empty there too.
TEST_F(ChannelBridge, OperationsCallTheirHostMethodAndLog) {
    struct Op {
        std::function<void(ADManager&)> call;
        const char* method;
        const char* logged; // nullptr: nothing logged
    };
    const Op ops[] = {
        {[](ADManager& m) { m.ShowYS(); }, "ShowYS", "原生调用成功"},
        {[](ADManager& m) { m.ShowCtrl(); }, "ShowCtrl", "ShowCtrl调用成功"},
        {[](ADManager& m) { m.ShowPause(); }, "ShowPause", "ShowPause调用成功"},
        {[](ADManager& m) { m.ShowStartGame(); }, "ShowStartGame", "ShowStartGame调用成功"},
        {[](ADManager& m) { m.ShowDie(); }, "ShowDie", "ShowDie调用成功"},
        {[](ADManager& m) { m.CleanPackageData(); }, "CleanPackageData", nullptr},
        {[](ADManager& m) { m.ExitGame(); }, "Exit", "退出游戏调用成功"},
        {[](ADManager& m) { m.ShowVideo("Gift", "ShowADManager", "RewardCallBack"); }, "Gift",
         "Gift激励调用成功"},
    };
    for (const auto& op : ops) {
        SCOPED_TRACE(op.method);
        // Both records are cleared for each row, so that the count of one call and the check for
        // an empty log speak of this operation alone.
        host().ClearCalls();
        ClearLog();
        op.call(ADManager::Instance());
        ASSERT_EQ(host().calls().size(), 1u);
        EXPECT_EQ(host().calls()[0].method, op.method);
        EXPECT_TRUE(host().calls()[0].args.empty());
        if (op.logged != nullptr) {
            EXPECT_TRUE(HasLog(op.logged));
        } else {
            EXPECT_TRUE(logs().empty());
        }
    }
}

// With a fourth argument the host receives that value, and the name is logged before the success
// line. The comparison is exact, so any additional log line from the call would fail it.
TEST_F(ChannelBridge, FourArgumentVideoSendsItsArgumentAndLogsTheName) {
    ADManager::Instance().ShowVideo("Gift", "a", "b", "payload");
    ASSERT_EQ(host().calls().size(), 1u);
    EXPECT_THAT(host().calls()[0].args, ElementsAre("payload"));
    std::vector<std::string> texts;
    for (const auto& line : logs()) {
        texts.push_back(line.text);
    }
    EXPECT_THAT(texts, ElementsAre("Gift", "Gift激励调用成功"));
}

// The host's exception passes through to the caller, so a success line in the log means that the
// host accepted the call. Code after such a call is skipped on failure unless the caller catches
// the error.
TEST_F(ChannelBridge, AFailingHostStopsTheCallerBeforeItsLog) {
    host().FailMethod("ShowYS");
    EXPECT_THROW(ADManager::Instance().ShowYS(), engine::HostError);
    EXPECT_FALSE(HasLog("原生调用成功"));
}

TEST_F(ChannelBridge, InstanceIsCreatedOnFirstUseAndSurvivesSceneLoads) {
    EXPECT_EQ(engine::GameObject::Find("ShowADManager"), nullptr);
    ADManager::Instance().ShowYS(); // in a scene without a bridge: created in this frame, call made at once
    EXPECT_EQ(host().CountOf("ShowYS"), 1u);
    ADManager* first = &ADManager::Instance();
    EXPECT_NE(engine::GameObject::Find("ShowADManager"), nullptr);
    // The load is requested before the new object has lived through a frame, so the bridge must be
    // protected from scene changes at its creation; protection set up a frame later could come too
    // late.
    engine::SceneManager::LoadScene("B"); // requested in the same frame as the creation
    Step(2);
    EXPECT_EQ(&ADManager::Instance(), first);
    EXPECT_EQ(CountLogsContaining("不可删除单例广告类生成完毕"), 1);
}

// The rename is essential, because reward messages are addressed to that fixed name and would not
// reach an object still called Bridge.
TEST_F(ChannelBridge, APlacedBridgeIsRenamedAndReceivesTheReward) {
    auto* object = engine::GameObject::Create("Bridge");
    ADManager::PlaceInScene(*object);
    EXPECT_EQ(object->name(), "ShowADManager");
    EXPECT_TRUE(HasLog("更改载体名字完毕"));
    int rewards = 0;
    // A null owner means that the callback depends on no object's lifetime, so it runs; it must
    // not be mistaken for one whose owner was destroyed.
    RewardCallBackScripts::Add(nullptr, [&] { ++rewards; });
    Reward();
    EXPECT_EQ(rewards, 1);
}

// Three callbacks are pending: the first is skipped because its owner is gone, the second throws
// and is logged once, and the third still runs. The skipped and the failed one leave the queue as
// well, so a second reward repeats nothing.
TEST_F(ChannelBridge, CallbacksOfDestroyedOwnersAreSkippedAndAThrowingOneDoesNotStopTheRest) {
    auto* gone = engine::GameObject::Create("Gone");
    std::vector<std::string> ran;
    ADManager::Instance().SetAction(gone, [&] { ran.push_back("gone"); });
    ADManager::Instance().SetAction([] { throw std::runtime_error("bad reward"); });
    ADManager::Instance().SetAction([&] { ran.push_back("kept"); });
    engine::Destroy(gone);
    Reward();
    EXPECT_THAT(ran, ElementsAre("kept"));
    EXPECT_EQ(RewardCallBackScripts::PendingCount(), 0u);
    EXPECT_EQ(CountLogsContaining("bad reward"), 1);
    Reward();
    EXPECT_THAT(ran, ElementsAre("kept"));
}

class HostTimer : public testing_support::TestWorld {};

// With a period of 60 s, 59.9 s gives no call, 60.05 s gives one and 121 s gives two. A period of
// 0 fires at each physics step: 1 s / 0.02 s = 50 calls, where one step more or less is accepted
// for rounding.
TEST_F(HostTimer, CallsTimeOncePerPeriodAtThePhysicsRate) {
    struct Case {
        float targetTime;
        double seconds;
        std::size_t calls;
    };
    const Case cases[] = {{60.0f, 59.9, 0}, {60.0f, 60.05, 1}, {60.0f, 121.0, 2}, {0.0f, 1.0, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetTime);
        // The timer is a single instance that outlives scene loads. Without this reset the new
        // timer would destroy itself in favour of the previous case's, and that one's period would
        // be measured.
        engine::PlayerLoop::Reset();
        host().ClearCalls();
        dt = 0.02f;
        LoadScene([&](engine::Scene&) {
            engine::GameObject::Create("Timer")->AddComponent<channel::TimeGame>()->TargetTime = c.targetTime;
        });
        StepSeconds(c.seconds);
        EXPECT_NEAR(static_cast<double>(host().CountOf("Time")), static_cast<double>(c.calls),
                    c.calls >= 50 ? 1 : 0);
    }
}

// The time runs on across the load: 30 + 31 = 61 s bring one call, whereas a count restarted by
// scene B would have seen just 31 s. T2 must also remove its whole object, since the lookup by
// name finds nothing.
TEST_F(HostTimer, ASecondTimerDestroysItselfAndTheFirstKeepsItsPeriod) {
    dt = 0.02f;
    LoadBuildList(
        {{"A", [](engine::Scene&) { engine::GameObject::Create("T1")->AddComponent<channel::TimeGame>(); }},
         {"B", [](engine::Scene&) { engine::GameObject::Create("T2")->AddComponent<channel::TimeGame>(); }}});
    auto* first = channel::TimeGame::Instance();
    ASSERT_NE(first, nullptr);
    StepSeconds(30);
    engine::SceneManager::LoadScene("B");
    StepSeconds(31);
    EXPECT_EQ(channel::TimeGame::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("T2"), nullptr);
    EXPECT_EQ(host().CountOf("Time"), 1u);
}

} // namespace
