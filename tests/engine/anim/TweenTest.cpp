/*
 * Steps tweens frame by frame through a test world and checks the values they write, the callbacks
 * they fire and the moment they end. The fixture owns one float and one GameObject. Linear ties a
 * tween to both, and Step advances the frames, so each expected value follows from a frame count
 * times 1/8 s. Running tweens live in the static TweenManager, which the fixture empties around
 * each test, and a TweenHandle watches them from outside. Later tests use the transform helpers
 * and read the result back from the object.
 */
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <glm/gtc/quaternion.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::EEase;
using engine::ELoopType;
using engine::GameObject;
using engine::TweenHandle;
using engine::Tweens;

// Frames of 1/8 s: exact in binary, so timeline positions land on exact values.
class TweenTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::TweenManager::Clear();
        // The scene is loaded before the object is created, so that "Mover" belongs to the scene
        // the test runs in.
        LoadScene([](engine::Scene&) {});
        dt = 0.125f;
        object = GameObject::Create("Mover");
    }
    void TearDown() override {
        // Clearing goes first: callbacks capture locals of the test body, which are gone by now,
        // so no tween may advance during the rest of the teardown.
        engine::TweenManager::Clear();
        TestWorld::TearDown();
    }
    // A linear tween of `value` from its current value to `end`, targeting the test object.
    TweenHandle Linear(float end, float duration) {
        // Both lambdas go through `this`, so a tween reads and writes the fixture's float directly
        // and a test can change it between frames.
        return Tweens::To([this] { return value; }, [this](const float& v) { value = v; }, end, duration)
            .SetEase(EEase::Linear)
            .SetTarget(object);
    }

    GameObject* object = nullptr;
    float value = 0.0f;
    // Callbacks append to this in the order they run, which lets a test compare the whole sequence
    // at once.
    std::vector<std::string> journal;
};

TEST_F(TweenTest, ReachesTheTargetExactlyAtItsDurationFromTheValueAtStart) {
    value = 2.0f;
    TweenHandle h = Linear(4.0f, 1.0f);
    value = 3.0f; // changed before the tween started: the tween starts from here
    // Two frames are a quarter of the second: 3 + 0.25 * (4 - 3) = 3.25. A start value captured at
    // creation would give 2.5.
    Step(2);
    EXPECT_FLOAT_EQ(value, 3.25f);
    // Seven frames make 0.875 s, one short of the end, so the next frame pins the exact frame in
    // which the tween finishes.
    Step(5);
    EXPECT_TRUE(h.IsActive());
    Step(1);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FALSE(h.IsActive());
    value = 7.0f;
    Step(3);
    EXPECT_FLOAT_EQ(value, 7.0f) << "an ended tween writes nothing";
}

TEST_F(TweenTest, DelayHoldsTheStartValueAndOnStartUntilItEnds) {
    // The delay takes four frames and the tween itself four more.
    Linear(1.0f, 0.5f).SetDelay(0.5f).OnStart([&] { journal.push_back("start@" + std::to_string(value)); });
    Step(3);
    value = 0.5f; // read when the delay is over, not when the tween was made
    EXPECT_TRUE(journal.empty());
    // Now at 0.625 s, which is 0.125 s past the delay and a quarter of the way: 0.5 + 0.25 * 0.5 =
    // 0.625. Two more frames reach three quarters, 0.875.
    Step(2);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_FLOAT_EQ(value, 0.625f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.875f);
}

// One row of the loop table. Times are multiples of 1/8 s, because the test turns them into a
// whole number of frames.
struct LoopCase {
    const char* name;
    // Counts legs, not extra repeats: 1 plays once, 3 takes three durations, and -1 goes on
    // without end.
    int loops;
    ELoopType type;
    double at;      // seconds after creation
    float expected; // the value of a linear 0 → 1 tween of 1 s per leg
    bool active;    // still running at that time
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EveryLegTakesTheTweenDuration) {
    const LoopCase& c = GetParam();
    TweenHandle h = Linear(1.0f, 1.0f).SetLoops(c.loops, c.type);
    // The cast would drop a part frame, but the division comes out whole: 1.25 / 0.125 is 10
    // frames.
    Step(static_cast<int>(c.at / dt));
    EXPECT_NEAR(value, c.expected, 1e-5) << c.name;
    EXPECT_EQ(h.IsActive(), c.active) << c.name;
}

// The final frame is the delicate case: three Restart legs must stop on 1 at 3.0 s, not wrap to
// the 0 of a fourth leg. For Yoyo, the parity of the leg decides: 5.25 s is 0.25 into leg five
// counted from zero, a return, so 1 - 0.25 = 0.75, while 6.25 s is outbound again at 0.25.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(LoopCase{"OnceHalfway", 1, ELoopType::Restart, 0.5, 0.5f, true},
                      LoopCase{"RestartSecondLeg", 3, ELoopType::Restart, 1.25, 0.25f, true},
                      LoopCase{"RestartEndsOnTarget", 3, ELoopType::Restart, 3.0, 1.0f, false},
                      LoopCase{"YoyoReturnLeg", 2, ELoopType::Yoyo, 1.25, 0.75f, true},
                      LoopCase{"YoyoEvenCountEndsAtStart", 2, ELoopType::Yoyo, 2.0, 0.0f, false},
                      LoopCase{"YoyoOddCountEndsOnTarget", 3, ELoopType::Yoyo, 3.0, 1.0f, false},
                      LoopCase{"YoyoForeverOutbound", -1, ELoopType::Yoyo, 6.25, 0.25f, true},
                      LoopCase{"YoyoForeverReturn", -1, ELoopType::Yoyo, 5.25, 0.75f, true},
                      LoopCase{"RestartForever", -1, ELoopType::Restart, 7.5, 0.5f, true}),
    [](const ::testing::TestParamInfo<LoopCase>& p) { return p.param.name; });

TEST_F(TweenTest, EasingShapesEveryLegOfAYoyo) {
    Linear(1.0f, 1.0f).SetEase(EEase::InQuad).SetLoops(2, ELoopType::Yoyo);
    Step(2); // 0.25 s out: InQuad(0.25)
    EXPECT_NEAR(value, 0.0625f, 1e-6);
    // Ten frames are 1.25 s. The return mirrors the time and then eases, giving 0.75 squared =
    // 0.5625. Easing the return as a fresh tween from 1 to 0 would give 1 - 0.0625 = 0.9375.
    Step(8); // 0.25 s into the return: played backward, InQuad(0.75)
    EXPECT_NEAR(value, 0.5625f, 1e-6);
}

TEST_F(TweenTest, CallbacksRunStartThenOneUpdatePerFrameThenCompleteAfterTheLastUpdate) {
    Linear(1.0f, 0.5f)
        .OnStart([&] { journal.push_back("start"); })
        .OnUpdate([&] { journal.push_back("update " + std::to_string(value).substr(0, 5)); })
        .OnComplete([&] { journal.push_back("complete " + std::to_string(value).substr(0, 5)); });
    // Four frames finish the tween; the two extra ones show that nothing more is recorded
    // afterwards.
    Step(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "update 0.250", "update 0.500", "update 0.750",
                                                 "update 1.000", "complete 1.000"}));
}

TEST_F(TweenTest, ALargeFrameLandsOnTheSameValueAndStillCompletesOnce) {
    int completes = 0;
    Linear(1.0f, 1.0f).SetLoops(3, ELoopType::Yoyo).OnComplete([&] { ++completes; });
    // The ends of the first two legs, at 1 s and 2 s, now fall inside a frame, so the time left
    // over has to carry into the next leg. Twenty frames are 6 s, twice what the three legs need.
    dt = 0.3f; // the loop clamps one frame to a third of a second
    Step(20);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillStopsEveryCallbackAndLeavesTheValueWhereItWas) {
    int updates = 0, completes = 0;
    TweenHandle h = Linear(1.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    Step(4);
    h.Kill();
    // Compared with the count after ten more frames, so the test doesn't depend on how many
    // updates ran before the kill.
    const int updatesAtKill = updates;
    Step(10);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(updates, updatesAtKill);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(h.IsActive());
    h.Kill(true); // on an ended tween: nothing
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    int completes = 0;
    TweenHandle h = Linear(1.0f, 1.0f).SetLoops(3, ELoopType::Yoyo).OnComplete([&] { ++completes; });
    Step(2);
    // At 0.25 s the tween is still in its first leg, so the jump has to work out where all three
    // legs would end. With two legs it would be 0.
    h.Kill(true);
    EXPECT_FLOAT_EQ(value, 1.0f); // the end of three yoyo legs is the target
    EXPECT_EQ(completes, 1);
    Step(20);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillFromItsOwnUpdateSkipsItsCompletion) {
    int completes = 0;
    // Declared ahead of the assignment because the update lambda captures it by reference and uses
    // it after the chain has returned.
    TweenHandle h;
    h = Linear(1.0f, 0.25f)
            .OnUpdate([&] {
                if (value >= 1.0f) {
                    h.Kill(); // in the frame that would complete it
                }
            })
            .OnComplete([&] { ++completes; });
    // The second frame reaches 1 and kills the tween from inside its own update. Completion
    // therefore has to be decided after the update callback has returned, not before it.
    Step(5);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    int calls = 0;
    TweenHandle h = Linear(1.0f, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Step(2);
    const int before = calls;
    engine::Destroy(object);
    Step(10);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(h.IsActive());
    // The dead tween must also leave the manager's count, not merely report itself inactive.
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, DeactivatingTheTargetOrAnAncestorKillsItForGood) {
    GameObject* child = GameObject::Create("Child", &object->transform());
    TweenHandle own = Tweens::LocalMove(object->transform(), {1, 0, 0}, 1.0f);
    TweenHandle below = Tweens::Scale(child->transform(), 2.0f, 1.0f);
    // Removes the target that Linear had set, so deactivating the object can't reach this tween.
    TweenHandle other = Linear(1.0f, 1.0f).SetTarget(nullptr);
    Step(2);
    // No frame runs between the two calls, so looking at the active state in the next frame would
    // miss the change. The tweens have to end even though the object is active again by then.
    object->SetActive(false);
    object->SetActive(true);
    // Twelve frames in all, 1.5 s, are enough for each of the one-second tweens to finish if it
    // had not been killed.
    Step(10);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(below.IsActive());
    EXPECT_FALSE(other.IsActive()) << "the untargeted tween ran to its end";
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_LT(object->transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, KillingByTargetEndsOnlyThatTargetsTweens) {
    GameObject* other = GameObject::Create("Other");
    float mine = 0, theirs = 0;
    Linear(1.0f, 1.0f);
    Tweens::To([&] { return mine; }, [&](const float& v) { mine = v; }, 1.0f, 1.0f).SetTarget(object);
    TweenHandle kept =
        Tweens::To([&] { return theirs; }, [&](const float& v) { theirs = v; }, 1.0f, 1.0f).SetTarget(other);
    Step(2);
    // The count covers the tweens ended by this call: Linear's and the one on `mine`. The second
    // call finds none left and returns 0.
    EXPECT_EQ(Tweens::Kill(object, true), 2);
    EXPECT_FLOAT_EQ(value, 1.0f) << "completed on kill";
    EXPECT_FLOAT_EQ(mine, 1.0f);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tweens::Kill(object), 0);
}

TEST_F(TweenTest, ScaledTimeStopsWithTimeScaleButUnscaledGoesOn) {
    float real = 0.0f;
    Linear(1.0f, 1.0f);
    Tweens::To([&] { return real; }, [&](const float& v) { real = v; }, 1.0f, 1.0f)
        .SetEase(EEase::Linear)
        .SetUnscaledTime();
    engine::Time::SetTimeScale(0.0f);
    // Four frames are 0.5 s of real time and none of scaled time, so one tween is halfway and the
    // other still at its start.
    Step(4);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

// A component that starts a tween from its Update, the way the games do.
struct Starter : engine::Component {
    std::function<void()> once;
    void Update() override {
        if (once) {
            // The function is moved out and the member emptied before the call, so it runs once,
            // and a call that sets `once` again neither destroys the running function nor loses
            // the new one. The explicit null matters because a moved-from std::function has an
            // unspecified state.
            auto fn = std::move(once);
            once = nullptr;
            fn();
        }
    }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameEndsItsDurationLater) {
    auto* starter = object->AddComponent<Starter>();
    double startedAt = -1, completedAt = -1;
    starter->once = [&] {
        startedAt = engine::Time::time();
        Linear(1.0f, 0.5f).OnComplete([&] { completedAt = engine::Time::time(); });
    };
    Step(10);
    ASSERT_GE(startedAt, 0.0);
    // The frame that creates the tween must not count towards it. If it did, completion would come
    // after 0.375 s.
    EXPECT_NEAR(completedAt - startedAt, 0.5, 1e-9);
}

TEST_F(TweenTest, RotateTurnsTheShortestWay) {
    Tweens::Rotate(object->transform(), {0, 0, 350}, 1.0f).SetEase(EEase::Linear);
    // From 0 to 350 degrees the short way is 10 degrees backward, so halfway is -5, read back as
    // 355.
    Step(4);
    const glm::vec3 euler = object->transform().eulerAngles();
    EXPECT_NEAR(euler.z, 355.0f, 1e-3) << "halfway the long way round would be 175";
    Step(4);
    EXPECT_NEAR(object->transform().eulerAngles().z, 350.0f, 1e-3);
}

TEST_F(TweenTest, TransformHelpersMoveTheirAxisOnly) {
    object->transform().SetLocalPosition({1, 2, 3});
    Tweens::LocalMoveX(object->transform(), 5.0f, 0.5f);
    Step(2);
    // Changes the other two axes midway. The tween must write x into the current position; a start
    // vector kept whole would bring back 2 and 3.
    object->transform().SetLocalPosition({object->transform().localPosition().x, 9, 9});
    Step(2);
    EXPECT_EQ(object->transform().localPosition(), glm::vec3(5, 9, 9));
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedOnceKillsItsTweenAndTheOthersGoOn) {
    TweenHandle broken = Tweens::Value(0, 1, 1.0f, [](float) { throw std::runtime_error("boom"); });
    TweenHandle fine = Linear(1.0f, 0.25f);
    // Three frames give the setter three chances to throw, yet one log line is expected, since the
    // first throw ends the tween. The healthy tween needs two frames.
    Step(3);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(CountLogsContaining("boom"), 1);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_FALSE(fine.IsActive());
}

TEST_F(TweenTest, AnEndedHandleIgnoresSettersAndTheManagerForgetsEndedTweens) {
    TweenHandle h = Linear(1.0f, 0.125f);
    Step(2);
    ASSERT_FALSE(h.IsActive());
    bool called = false;
    // If these setters took effect, the tween would come back and loop without end, and the count
    // below would not be 0.
    h.OnComplete([&] { called = true; }).SetLoops(-1).SetDelay(1.0f);
    Step(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
    EXPECT_FALSE(TweenHandle().IsActive());
}

} // namespace
