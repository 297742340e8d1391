/*
 * Builds sequences of tweens, intervals and callbacks, advances a test world in fixed steps and
 * checks when and in what order the entries run. Tweens made by the fixture write to its float
 * members and log their start and completion with the current time to a journal, which many tests
 * compare as a whole. The tween manager is shared by all tests, so the fixture empties it before
 * and after each one. Loops, killing, nesting and refused entries are checked by the values left
 * behind as well as by the journal.
 */
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

using engine::EEase;
using engine::ELoopType;
using engine::GameObject;
using engine::Sequence;
using engine::TweenHandle;
using engine::Tweens;

class SequenceTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::TweenManager::Clear();
        LoadScene([](engine::Scene&) {});
        // Eighths of a second are exact in binary, so journal times print as short decimals and
        // can be compared as text.
        dt = 0.125f;
        object = GameObject::Create("Panel");
    }
    void TearDown() override {
        // The tweens' callbacks hold this fixture and references to its members, so they are
        // dropped while those still exist.
        engine::TweenManager::Clear();
        TestWorld::TearDown();
    }
    // A linear tween of `v` that notes its start and completion times in the journal.
    TweenHandle Noted(const std::string& name, float& v, float end, float duration) {
        // The value is captured by reference and must outlive the tween, while the name is copied
        // into the callbacks. Unless it is appended to a sequence, the tween runs on its own.
        return Tweens::To([&v] { return v; }, [&v](const float& x) { v = x; }, end, duration)
            .SetEase(EEase::Linear)
            .SetTarget(object)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " complete"); });
    }
    // The time is that of the frame, not the exact point on the timeline: an entry at 0 is logged
    // at 0.125, after the first step.
    void Note(const std::string& what) { journal.push_back(fmt::format("{} @{}", what, Now())); }
    double Now() const { return engine::Time::time(); }

    GameObject* object = nullptr;
    float a = 0, b = 0, c = 0;
    std::vector<std::string> journal;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksPlaceEntriesOnOneTimeline) {
    Sequence s = Sequence::Create();
    // The interval puts a at 0.25 to 0.75. Join starts b together with a, so b ends at 0.5, and
    // the appended callback waits for the end of a at 0.75. Insert takes absolute times, so c runs
    // from 0.125 to 0.25 without moving the other entries or lengthening the sequence.
    s.AppendInterval(0.25f)
        .Append(Noted("a", a, 1, 0.5f))
        .Join(Noted("b", b, 1, 0.25f))
        .AppendCallback([this] { Note("after a"); })
        .Insert(0.125f, Noted("c", c, 1, 0.125f))
        .InsertCallback(0.5f, [this] { Note("mid"); });
    s.OnComplete([this] { Note("sequence complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    Step(8);
    // Where times are equal, what ends comes first: c completes before a starts at 0.25, and b
    // completes before the callback at 0.5.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"c start @0.125", "c complete @0.25", "a start @0.25",
                                        "b start @0.25", "b complete @0.5", "mid @0.5", "a complete @0.75",
                                        "after a @0.75", "sequence complete @0.75"}));
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependIntervalShiftsEverythingLater) {
    Sequence s = Sequence::Create();
    // The prepended interval is added last but moves the entries already placed: a goes from 0 to
    // 0.5, and the callback from 0.25 to 0.75.
    s.Append(Noted("a", a, 1, 0.25f)).AppendCallback([this] { Note("one"); }).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    Step(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start @0.5", "a complete @0.75", "one @0.75"}));
}

TEST_F(SequenceTest, AnAppendedTweenStartsFromWhereTheOneBeforeLeftTheValue) {
    Sequence s = Sequence::Create();
    s.Append(Noted("out", a, 4, 0.5f)).Append(Noted("back", a, 2, 0.5f));
    Step(6); // 0.25 s into the second tween: halfway from 4 to 2
    // The second tween must read its start value when it begins, not when it is appended. Had it
    // kept the initial 0, halfway to 2 would give 1 here instead of 3.
    EXPECT_FLOAT_EQ(a, 3.0f);
}

TEST_F(SequenceTest, OneLongFrameRunsEveryEntryInTimelineOrder) {
    Sequence s = Sequence::Create();
    s.Append(Noted("a", a, 1, 0.25f)).AppendCallback([this] { Note("one"); });
    s.Append(Noted("b", b, 1, 0.25f)).AppendCallback([this] { Note("two"); });
    s.OnComplete([this] { Note("done"); });
    // This step doesn't line up with the entries. The first frame reaches 0.3 s and so has to
    // finish a, run the callback at 0.25 and begin b, all in that order.
    dt = 0.3f;
    Step(3);
    std::vector<std::string> names;
    for (const auto& line : journal) {
        // Only the order matters here, so the frame times are cut off.
        names.push_back(line.substr(0, line.find(" @")));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a start", "a complete", "one", "b start", "b complete", "two",
                                               "done"}));
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayEveryEntryFromTheStartValues) {
    int ticks = 0;
    Sequence s = Sequence::Create();
    s.Append(Noted("a", a, 1, 0.5f)).AppendCallback([&] { ++ticks; });
    s.SetLoops(3, ELoopType::Restart);
    // Each pass lasts 0.5 s and six steps make 0.75 s. The value is 0.5 because the second pass
    // starts again from 0; starting from the reached end value would leave it at 1.
    Step(6); // 0.25 s into the second pass
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(ticks, 1);
    // Sixteen steps in all are 2 s, past the end of the third pass at 1.5 s, so a fourth tick
    // would show up here.
    Step(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& l) { return l.starts_with("a start"); }),
              3);
}

TEST_F(SequenceTest, AYoyoPassRewindsTheValuesBackward) {
    Sequence s = Sequence::Create();
    s.Append(Noted("a", a, 1, 0.5f)).Append(Noted("b", b, 1, 0.5f));
    // Two passes of 1 s: one forward, one back. The return undoes b before a, and the sequence
    // ends with both at their start values.
    s.SetLoops(2, ELoopType::Yoyo);
    Step(10); // 0.25 s into the return: b is halfway back, a still done
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    Step(6);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillStopsTheNestedTweensAndCallbacks) {
    Sequence s = Sequence::Create();
    s.Append(Noted("a", a, 1, 0.5f)).AppendCallback([this] { Note("end"); });
    Step(2);
    // A plain kill leaves the value where it is, halfway after 0.25 s of 0.5 s, and logs no
    // completion.
    s.Kill();
    Step(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start @0.125"}));
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRemainingEntriesInOrder) {
    Sequence s = Sequence::Create();
    s.Append(Noted("a", a, 1, 0.5f)).AppendCallback([this] { Note("one"); }).Append(Noted("b", b, 1, 0.5f));
    Step(1);
    // Drops the start of a, so the journal holds just what the kill itself triggers.
    journal.clear();
    // The rest runs inside this call without a further step, which is why each entry carries the
    // same time, 0.125. Tweens that had not begun still report their start before their
    // completion.
    s.Kill(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a complete @0.125", "one @0.125", "b start @0.125",
                                                 "b complete @0.125"}));
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
    GameObject* other = GameObject::Create("Other");
    float lost = 0;
    Sequence s = Sequence::Create();
    // Built by hand because Noted would tie the tween to the fixture's object, and this one needs
    // a target that can be destroyed alone.
    s.Append(Tweens::To([&] { return lost; }, [&](const float& v) { lost = v; }, 1.0f, 0.5f).SetTarget(other))
        .Append(Noted("a", a, 1, 0.25f));
    Step(1);
    engine::Destroy(other);
    // The nine steps in all reach 1.125 s, well past the planned end at 0.75 s. The value below 1
    // shows that the orphaned tween was dropped rather than completed.
    Step(8);
    EXPECT_LT(lost, 1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, OnlyFreshTweensCanJoin) {
    TweenHandle running = Noted("a", a, 1, 1.0f);
    Step(1);
    Sequence s = Sequence::Create();
    // The tween has already run for a step, so it is refused with an error and takes no room on
    // the timeline.
    s.Append(running);
    EXPECT_EQ(ErrorLines().size(), 1u);
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    Sequence inner = Sequence::Create();
    s.Append(inner);
    inner.Append(s); // would contain itself
    // The count is cumulative: appending the fresh inner sequence logged nothing, and the attempt
    // to close the circle added the second error.
    EXPECT_EQ(ErrorLines().size(), 2u);
    Step(10);
    EXPECT_FLOAT_EQ(a, 1.0f) << "the refused tween still runs on its own";
}

TEST_F(SequenceTest, ALoopingSequenceRewindsTheSequencesInsideIt) {
    Sequence inner = Sequence::Create();
    inner.Append(Noted("a", a, 1, 0.25f)).Append(Noted("b", b, 1, 0.25f));
    Sequence outer = Sequence::Create();
    // One pass is 0.25 + 0.5 + 0.25 = 1 s. The leading interval leaves a gap in the second pass
    // where the rewound values can be seen before the inner tweens write again.
    outer.AppendInterval(0.25f).Append(inner).AppendInterval(0.25f).SetLoops(2, ELoopType::Restart);
    Step(6); // 0.75 s: the inner sequence is done, both at 1
    EXPECT_FLOAT_EQ(b, 1.0f);
    Step(3); // 0.125 s into the second pass, before the inner sequence plays again: both back at the start
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    // Nineteen steps in all are 2.375 s, past the end of the second pass at 2 s.
    Step(10);
    EXPECT_EQ(
        std::count_if(journal.begin(), journal.end(), [](auto& l) { return l.starts_with("b complete"); }),
        2);
}

TEST_F(SequenceTest, SequencesNest) {
    Sequence inner = Sequence::Create();
    inner.Append(Noted("a", a, 1, 0.25f)).Append(Noted("b", b, 1, 0.25f));
    Sequence outer = Sequence::Create();
    // The inner sequence takes up its full 0.5 s, from 0.25 to 0.75, so c runs from 0.75 to 1.
    outer.AppendInterval(0.25f).Append(inner).Append(Noted("c", c, 1, 0.25f));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    // At 0.625 s the inner sequence is 0.375 s in: a is done and b is halfway.
    Step(5);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(3);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_EQ(journal.back(), "c complete @1");
}

} // namespace
