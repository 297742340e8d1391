/*
 * Fixes the order in which a state machine runs its handlers and what State and LastState say at
 * each point. Leaving runs exit and finally under the old state; then the state switches, enter
 * runs and Changed is published. An Owner logs each handler as text, and tests clear that log
 * before the change they examine. The remaining tests cover changes made from inside handlers and
 * handlers that throw.
 */
#include "common/StateMachine.h"
#include "common/StateChange.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using common::StateChange;
using common::StateMachine;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Idle is the zero value, which LastState reports before any change. The numbers also matter in
// error messages, where Run appears as 2.
enum class EState { Idle = 0, Start = 1, Run = 2, Finish = 3 };

// These names are part of the expected log lines, so changing one breaks the comparisons.
const char* Name(EState s) {
    switch (s) {
    case EState::Idle:
        return "Idle";
    case EState::Start:
        return "Start";
    case EState::Run:
        return "Run";
    case EState::Finish:
        return "Finish";
    }
    return "?";
}

/// An owner whose handlers record what ran, with State and LastState as seen inside each handler, and which
/// publishes each change the way the game controllers do: StateChange(LastState, the state of the event).
struct Owner {
    // Gives every state all four handlers and then subscribes to Changed. The lambdas capture
    // this, so an Owner must stay where it was built and not be copied or moved.
    Owner() {
        for (EState s : {EState::Idle, EState::Start, EState::Run, EState::Finish}) {
            fsm.On(s, {.enter = [this, s] { Record("enter", s); },
                       .exit = [this, s] { Record("exit", s); },
                       .update = [this, s] { Record("update", s); },
                       .finally = [this, s] { Record("finally", s); }});
        }
        // Subscribed in the constructor, so it comes before any subscriber a test adds and records
        // a change before such a subscriber can start another.
        fsm.Changed().Subscribe([this](EState s) {
            Record("changed", s);
            // LastState is read at delivery, not at the time of the change. If a nested change has
            // moved on meanwhile, the pair shows the newer step.
            published.push_back({fsm.LastState(), s});
        });
    }
    // Reads the machine at the moment of the call, which is how the log shows that exit still sees
    // the old state and enter already the new one.
    void Record(const char* what, EState s) {
        log.push_back(std::string(what) + " " + Name(s) + " (state " + Name(fsm.State()) + ", last " +
                      Name(fsm.LastState()) + ")");
    }

    StateMachine<EState> fsm;
    std::vector<std::string> log;
    std::vector<StateChange<EState>> published;
};

struct ChangeCase {
    const char* name;
    // Must hold at least one entry, because the last one is the change under test.
    std::vector<EState> changes;
    std::vector<std::string> expected; // log of the last change only
    EState state;
    EState last;
};

TEST(StateMachine, ChangeRunsExitFinallyEnterThenChanged) {
    const ChangeCase cases[] = {
        {"first change to a non-zero state",
         {EState::Run},
         {"enter Run (state Run, last Idle)", "changed Run (state Run, last Idle)"},
         EState::Run,
         EState::Idle},
        {"first change to the zero state still enters it",
         {EState::Idle},
         {"enter Idle (state Idle, last Idle)", "changed Idle (state Idle, last Idle)"},
         EState::Idle,
         EState::Idle},
        {"change to the current state does nothing",
         {EState::Run, EState::Run},
         {},
         EState::Run,
         EState::Idle},
        {"change between states",
         {EState::Start, EState::Finish},
         {"exit Start (state Start, last Idle)", "finally Start (state Start, last Idle)",
          "enter Finish (state Finish, last Start)", "changed Finish (state Finish, last Start)"},
         EState::Finish,
         EState::Start},
        {"back to an earlier state",
         {EState::Start, EState::Run, EState::Start},
         {"exit Run (state Run, last Start)", "finally Run (state Run, last Start)",
          "enter Start (state Start, last Run)", "changed Start (state Start, last Run)"},
         EState::Start,
         EState::Run},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Owner owner;
        // Runs all changes but the last as preparation. For Start, Run, Start it performs the
        // first two, and the cleared log then holds just the return from Run to Start.
        for (std::size_t i = 0; i + 1 < c.changes.size(); ++i) {
            owner.fsm.ChangeState(c.changes[i]);
        }
        owner.log.clear();
        owner.fsm.ChangeState(c.changes.back());
        EXPECT_THAT(owner.log, ElementsAreArray(c.expected));
        EXPECT_EQ(owner.fsm.State(), c.state);
        EXPECT_EQ(owner.fsm.LastState(), c.last);
    }
}

TEST(StateMachine, LastStateIsTheZeroValueBeforeAnyChange) {
    Owner owner;
    // LastState cannot tell a fresh machine from one that left Idle; HasState can.
    EXPECT_FALSE(owner.fsm.HasState());
    EXPECT_EQ(owner.fsm.LastState(), EState::Idle);
    owner.fsm.ChangeState(EState::Finish);
    EXPECT_THAT(owner.published, ElementsAre(StateChange<EState>{EState::Idle, EState::Finish}));
}

TEST(StateMachine, ChangeInsideEnterCompletesFirstAndBothChangedCarryTheNewerState) {
    Owner owner;
    owner.fsm.ChangeState(EState::Idle);
    // On replaces the whole handler set of a state. Start therefore has no exit or finally here,
    // which is why the log shows neither when the machine leaves it for Run.
    owner.fsm.On(EState::Start, {.enter = [&] {
                     owner.Record("enter", EState::Start);
                     // The inner change finishes completely, with last Start and state Run, before
                     // the outer one gets to its own Changed. The outer event then carries Run
                     // too, not Start.
                     owner.fsm.ChangeState(EState::Run);
                 }});
    owner.log.clear();
    owner.published.clear();

    owner.fsm.ChangeState(EState::Start);

    EXPECT_THAT(owner.log,
                ElementsAre("exit Idle (state Idle, last Idle)", "finally Idle (state Idle, last Idle)",
                            "enter Start (state Start, last Idle)", "enter Run (state Run, last Start)",
                            "changed Run (state Run, last Start)", "changed Run (state Run, last Start)"));
    // The stream never announces the change into Start; it announces Start -> Run twice.
    const StateChange<EState> startToRun{EState::Start, EState::Run};
    EXPECT_THAT(owner.published, ElementsAre(startToRun, startToRun));
    EXPECT_EQ(owner.fsm.State(), EState::Run);
    EXPECT_EQ(owner.fsm.LastState(), EState::Start);
}

TEST(StateMachine, ChangeInsideChangedRunsAsAFreshChange) {
    Owner owner;
    // By the time this runs the Owner has stored Idle to Finish. The change to Idle then starts
    // from a completed state, so it is published as Finish to Idle.
    owner.fsm.Changed().Subscribe([&](EState s) {
        if (s == EState::Finish) {
            owner.fsm.ChangeState(EState::Idle);
        }
    });
    owner.fsm.ChangeState(EState::Finish);
    EXPECT_EQ(owner.fsm.State(), EState::Idle);
    EXPECT_EQ(owner.fsm.LastState(), EState::Finish);
    EXPECT_THAT(owner.published, ElementsAre(StateChange<EState>{EState::Idle, EState::Finish},
                                             StateChange<EState>{EState::Finish, EState::Idle}));
}

TEST(StateMachine, UpdateRunsOnlyTheCurrentStatesHandler) {
    Owner owner;
    owner.fsm.Update();
    EXPECT_TRUE(owner.log.empty()) << "no state before the first change";

    owner.fsm.ChangeState(EState::Run);
    owner.log.clear();
    owner.fsm.Update();
    owner.fsm.Update();
    EXPECT_THAT(owner.log,
                ElementsAre("update Run (state Run, last Idle)", "update Run (state Run, last Idle)"));

    // Empty handlers replace those the Owner registered, so Update has nothing to call and must
    // simply do nothing.
    owner.fsm.On(EState::Finish, {}); // a state without handlers
    owner.fsm.ChangeState(EState::Finish);
    owner.log.clear();
    owner.fsm.Update();
    EXPECT_TRUE(owner.log.empty());
}

TEST(StateMachine, FinallyRunsWhenExitThrowsAndTheStateStays) {
    Owner owner;
    owner.fsm.ChangeState(EState::Run);
    // Replaces the handlers while Run is the current state; the next change already uses the new
    // ones. The exception stops the change before the switch, so Finish is not entered.
    owner.fsm.On(EState::Run, {.exit = [] { throw std::runtime_error("host failed"); },
                               .finally = [&] { owner.Record("finally", EState::Run); }});
    owner.log.clear();

    EXPECT_THROW(owner.fsm.ChangeState(EState::Finish), std::runtime_error);
    EXPECT_THAT(owner.log, ElementsAre("finally Run (state Run, last Idle)"));
    EXPECT_EQ(owner.fsm.State(), EState::Run);

    // Removes the throwing exit. With it in place the next change would fail in the same way.
    owner.fsm.On(EState::Run, {});
    owner.fsm.ChangeState(EState::Finish); // the machine is usable afterwards
    EXPECT_EQ(owner.fsm.State(), EState::Finish);
}

TEST(StateMachine, EnterThatThrowsLeavesTheNewStateCurrentWithoutChanged) {
    Owner owner;
    owner.fsm.On(EState::Start, {.enter = [] { throw std::runtime_error("host failed"); }});
    // The switch comes before enter and Changed after it. An exception in enter thus leaves Start
    // current but publishes nothing.
    EXPECT_THROW(owner.fsm.ChangeState(EState::Start), std::runtime_error);
    EXPECT_EQ(owner.fsm.State(), EState::Start);
    EXPECT_TRUE(owner.published.empty());
}

// Needs the test world because it reads the error lines logged during the test.
class StateMachineLogTest : public testing_support::TestWorld {};

TEST_F(StateMachineLogTest, ChangeFromExitIsRefusedWithAnError) {
    Owner owner;
    owner.fsm.ChangeState(EState::Run);
    // The inner change to Idle is refused, while the outer one carries on to Finish. LastState is
    // Run, so Idle was not visited in between.
    owner.fsm.On(EState::Run, {.exit = [&] { owner.fsm.ChangeState(EState::Idle); }});

    owner.fsm.ChangeState(EState::Finish);

    EXPECT_EQ(owner.fsm.State(), EState::Finish);
    EXPECT_EQ(owner.fsm.LastState(), EState::Run);
    ASSERT_EQ(ErrorLines().size(), 1u);
    // The message gives the state as a number: 2 is Run, the state being left.
    EXPECT_THAT(ErrorLines()[0], testing::HasSubstr("while leaving state 2"));
}

} // namespace
