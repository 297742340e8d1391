/*
 * Pins down the frame in which a delayed callback runs, for waits in scaled seconds, real seconds
 * and frames, and what cancels it. The fixture builds a world with a fixed frame time and one
 * owner component; each test starts waits on that owner and steps frames by hand. The waits run as
 * coroutines of the owner, so stopping, deactivating or destroying it ends them.
 */
#include "common/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

struct DelayOwner : engine::Component {};

class DelayTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // At 0.02 s a frame, a 0.1 s wait ends in frame 5 at scale 1. At scale 0.5 a frame adds
        // 0.01 s of scaled time, so it ends in frame 10.
        dt = 0.02f;
        LoadScene([](engine::Scene&) {});
        object = engine::GameObject::Create("Owner");
        owner = object->AddComponent<DelayOwner>();
    }

public:
    engine::GameObject* object = nullptr;
    DelayOwner* owner = nullptr;
};

struct DelayCase {
    const char* name;
    float timeScale;
    std::function<engine::CoroutineHandle(DelayOwner&, std::function<void()>)> start;
    int framesBefore; // frames stepped after which it has not run yet
    int firedAt;      // frame (from 1) in which it runs; 0 for never within 100 frames
};

TEST_F(DelayTest, RunsAfterItsWaitUnderEachTimeScale) {
    const DelayCase cases[] = {
        {"seconds at scale 1", 1.0f, [](DelayOwner& o, auto fn) { return common::Delay(o, 0.1, fn); }, 4, 5},
        {"seconds at scale 0.5", 0.5f, [](DelayOwner& o, auto fn) { return common::Delay(o, 0.1, fn); }, 9,
         10},
        {"seconds never at scale 0", 0.0f, [](DelayOwner& o, auto fn) { return common::Delay(o, 0.1, fn); },
         100, 0},
        {"real seconds at scale 0", 0.0f,
         [](DelayOwner& o, auto fn) { return common::DelayRealtime(o, 0.1, fn); }, 4, 5},
        {"frames at scale 0", 0.0f, [](DelayOwner& o, auto fn) { return common::DelayFrames(o, 3, fn); }, 2,
         3},
        {"frames at scale 1", 1.0f, [](DelayOwner& o, auto fn) { return common::DelayFrames(o, 3, fn); }, 2,
         3},
        {"zero seconds waits for the next frame", 1.0f,
         [](DelayOwner& o, auto fn) { return common::Delay(o, 0.0, fn); }, 0, 1},
        {"zero frames waits for the next frame", 1.0f,
         [](DelayOwner& o, auto fn) { return common::DelayFrames(o, 0, fn); }, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        int runs = 0;
        EXPECT_TRUE(c.start(*owner, [&runs] { ++runs; }));
        Step(c.framesBefore);
        EXPECT_EQ(runs, 0);
        if (c.firedAt > 0) {
            // Steps just the remainder: with 4 and 5 that is one frame, which proves the callback
            // ran in frame 5 and not earlier.
            Step(c.firedAt - c.framesBefore);
            EXPECT_EQ(runs, 1);
            Step(10);
            EXPECT_EQ(runs, 1) << "runs once";
        }
        // The case at scale 0 is still waiting here. Left alone, it could fire in a later case and
        // write to a runs variable that no longer exists.
        owner->StopAllCoroutines();
    }
}

TEST_F(DelayTest, StopsWithItsOwner) {
    const std::function<void(DelayTest&)> endings[] = {
        [](DelayTest& t) { t.object->SetActive(false); },
        [](DelayTest& t) { engine::Destroy(t.object); },
        [](DelayTest& t) { t.owner->StopAllCoroutines(); },
    };
    for (std::size_t i = 0; i < std::size(endings); ++i) {
        SCOPED_TRACE(i);
        // Each ending leaves the owner unusable or changed, so every round gets a new world. The
        // fixture has already been set up once, hence the TearDown first.
        TearDown();
        SetUp();
        int runs = 0;
        common::Delay(*owner, 0.05, [&runs] { ++runs; });
        common::DelayFrames(*owner, 2, [&runs] { ++runs; });
        // After one frame 0.02 s of 0.05 s and one frame of two have passed, so both waits are
        // still pending when the ending acts.
        Step(1);
        endings[i](*this);
        Step(10);
        EXPECT_EQ(runs, 0);
    }
}

TEST_F(DelayTest, InactiveOwnerStartsNothing) {
    object->SetActive(false);
    int runs = 0;
    EXPECT_FALSE(common::Delay(*owner, 0.0, [&runs] { ++runs; }));
    // A refused start is not kept for later: activating the owner again must not bring the
    // callback back.
    object->SetActive(true);
    Step(3);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(CountLogsContaining("Coroutine couldn't be started"), 1);
}

engine::Coroutine ThreeFramesThenMark(bool* done) {
    // The flag is still false after two steps and is set in the third. The pointer must stay valid
    // until then.
    co_await common::WaitFrames(3);
    *done = true;
}

TEST_F(DelayTest, WaitFramesInsideACoroutine) {
    bool done = false;
    owner->StartCoroutine(ThreeFramesThenMark(&done));
    Step(2);
    EXPECT_FALSE(done);
    Step(1);
    EXPECT_TRUE(done);
}

} // namespace
