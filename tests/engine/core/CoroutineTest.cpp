/*
 * Runs small coroutines on a component and steps the world frame by frame to see when each wait
 * resumes and what ends a coroutine early. The coroutines report through pointers to the test's
 * local variables, which must outlive them. A frame lasts 0.02 s, so waits in seconds turn into
 * exact frame counts. Several tests also check that the scheduler is left empty, which shows that
 * finished, failed or orphaned coroutines are removed.
 */
#include "engine/core/Coroutine.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using engine::Coroutine;
using engine::GameObject;

namespace {

// Adds nothing to Component; it is there to own the coroutines.
struct Runner : engine::Component {};

class CoroutineTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
        dt = 0.02f;
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
    }
    Runner* runner = nullptr;
};

Coroutine WaitThenMark(double seconds, int* frameDone) {
    co_await engine::WaitSeconds(seconds);
    *frameDone = static_cast<int>(engine::Time::frameCount());
}

struct ScaleCase {
    float timeScale;
    int expectedFrame; // index of the frame in which the 0.5 s wait ends (from 0), or -1 for never
};

TEST_F(CoroutineTest, WaitSecondsFollowsTimeScale) {
    // A 0.5 s wait takes 0.5 / 0.02 = 25 frames at normal speed, so it ends in frame 24 counting
    // from 0. At half speed it takes 50 frames, ending in frame 49, and at scale 0 game time
    // stands still. The 120 steps cover the longest wait that ends.
    const ScaleCase cases[] = {{1.0f, 24}, {0.5f, 49}, {0.0f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        int done = -1;
        const long start = engine::Time::frameCount();
        runner->StartCoroutine(WaitThenMark(0.5, &done));
        Step(120);
        EXPECT_EQ(done < 0 ? -1 : done - static_cast<int>(start), c.expectedFrame);
        // At scale 0 the coroutine is still waiting and holds a pointer to done, which goes out of
        // scope here.
        runner->StopAllCoroutines();
    }
    engine::Time::SetTimeScale(1.0f);
}

Coroutine RealWait(int* done) {
    co_await engine::WaitRealSeconds(0.1);
    *done = 1;
}

TEST_F(CoroutineTest, RealSecondsIgnoreTimeScale) {
    engine::Time::SetTimeScale(0.0f);
    int done = 0;
    runner->StartCoroutine(RealWait(&done));
    // 0.1 s of real time is 5 frames of 0.02 s: not over after 4, over after 6.
    Step(4);
    EXPECT_EQ(done, 0);
    Step(2);
    EXPECT_EQ(done, 1);
}

Coroutine Steps(std::vector<std::string>* log) {
    log->push_back("start");
    co_await engine::NextFrame();
    log->push_back("next frame");
    co_await engine::WaitFixedStep();
    log->push_back("fixed");
    co_await engine::EndOfFrame();
    log->push_back("end of frame");
    // Four entries are logged by now, so this holds until the test itself adds a fifth.
    co_await engine::WaitUntil([log] { return log->size() >= 5; });
    log->push_back("until");
}

TEST_F(CoroutineTest, EveryWaitKindResumes) {
    std::vector<std::string> log;
    runner->StartCoroutine(Steps(&log));
    EXPECT_THAT(log, testing::ElementsAre("start")); // runs at once up to its first wait
    Step(3);
    EXPECT_THAT(log, testing::ElementsAre("start", "next frame", "fixed", "end of frame"));
    log.push_back("external");
    Step(1);
    EXPECT_EQ(log.back(), "until");
    EXPECT_EQ(engine::CoroutineScheduler::Count(), 0u);
}

// Sets its flag when destroyed. As a local of an endless coroutine, it shows that the coroutine's
// frame was really freed and not merely left unresumed.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Coroutine Forever(bool* destroyed, int* ticks) {
    Guard g{destroyed};
    for (;;) {
        ++*ticks;
        co_await engine::NextFrame();
    }
}

TEST_F(CoroutineTest, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
    bool destroyed = false;
    int ticks = 0;
    runner->StartCoroutine(Forever(&destroyed, &ticks));
    Step(3);
    // One tick at the start, before the first wait, and one in each of the 3 frames.
    EXPECT_EQ(ticks, 4);
    runner->gameObject().SetActive(false);
    EXPECT_TRUE(destroyed); // its frame, locals included, is gone
    runner->gameObject().SetActive(true);
    Step(3);
    // Activating the object again does not bring the coroutine back.
    EXPECT_EQ(ticks, 4);

    destroyed = false;
    runner->StartCoroutine(Forever(&destroyed, &ticks));
    engine::Destroy(&runner->gameObject());
    Step(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(engine::CoroutineScheduler::Count(), 0u);
}

TEST_F(CoroutineTest, InactiveObjectCannotStartACoroutine) {
    runner->gameObject().SetActive(false);
    int done = -1;
    EXPECT_FALSE(runner->StartCoroutine(WaitThenMark(0, &done)));
    EXPECT_EQ(CountLogsContaining("is inactive"), 1);
}

Coroutine Child(std::vector<int>* order) {
    order->push_back(2);
    co_await engine::NextFrame();
    order->push_back(3);
}

Coroutine Parent(std::vector<int>* order) {
    order->push_back(1);
    co_await Child(order);
    order->push_back(4);
}

TEST_F(CoroutineTest, AwaitingACoroutineRunsItToItsEnd) {
    std::vector<int> order;
    runner->StartCoroutine(Parent(&order));
    // The child starts within the same call, up to its own first wait. When it ends, the parent
    // goes on in that same frame, so one step adds both 3 and 4.
    EXPECT_THAT(order, testing::ElementsAre(1, 2));
    Step(1);
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4));
}

Coroutine Throws() {
    // Waiting first makes the exception arise when the scheduler resumes the coroutine, not inside
    // StartCoroutine.
    co_await engine::NextFrame();
    throw std::runtime_error("bad step");
}

TEST_F(CoroutineTest, ExceptionEndsTheCoroutineWithAnError) {
    runner->StartCoroutine(Throws());
    Step(2);
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_EQ(ErrorLines()[0], "Coroutine of Runner on 'Runner' threw: bad step");
    EXPECT_EQ(engine::CoroutineScheduler::Count(), 0u);
}

TEST_F(CoroutineTest, StoppingItselfFromInsideIsSafe) {
    int ticks = 0;
    bool destroyed = false;
    // Takes parameters and captures nothing: parameters are copied into the coroutine's frame,
    // whereas captures live in the lambda object and could be gone when the coroutine resumes.
    auto body = [](Runner* r, int* t, bool* d) -> Coroutine {
        Guard g{d};
        ++*t;
        co_await engine::NextFrame();
        ++*t;
        // The coroutine is running at this moment, so it carries on to its next wait and is never
        // resumed from there; the third increment is not reached and ticks stays at 2.
        r->StopAllCoroutines();
        co_await engine::NextFrame();
        ++*t;
    };
    runner->StartCoroutine(body(runner, &ticks, &destroyed));
    Step(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(destroyed);
}

} // namespace
