// The player loop's systems: a system may add, replace and remove systems (itself included) while its
// phase runs; the pass goes on over the list as it stood, a system added waits for the next pass and a
// system removed before its turn does not run.
#include "support/TestWorld.h"

#include "engine/core/PlayerLoop.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using engine::EPlayerLoopPhase;
using engine::PlayerLoop;
using testing::ElementsAre;

class PlayerLoopSystems : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
    }
    void TearDown() override {
        for (const char* name : {"sys-a", "sys-b", "sys-c", "sys-d"}) {
            PlayerLoop::RemoveSystem(name);
        }
        TestWorld::TearDown();
    }
    /// A system that notes its name, then runs `then`.
    void Add(const std::string& name, std::function<void()> then = {}) {
        PlayerLoop::AddSystem(EPlayerLoopPhase::Tweens, name, [this, name, then] {
            ran.push_back(name);
            if (then) {
                then();
            }
        });
    }
    std::vector<std::string> ran;
};

TEST_F(PlayerLoopSystems, ChangesMadeDuringAPassApplyInOrderWithoutRunningRemovedSystems) {
    Add("sys-a", [this] {
        PlayerLoop::RemoveSystem("sys-b"); // a later one: it does not run in this pass
        Add("sys-d");                      // a new one: from the next pass on
        PlayerLoop::RemoveSystem("sys-a"); // itself: its function lives until it returns
        ran.push_back("a-still-running");
    });
    Add("sys-b");
    Add("sys-c");
    Step();
    EXPECT_THAT(ran, ElementsAre("sys-a", "a-still-running", "sys-c"));
    EXPECT_FALSE(PlayerLoop::HasSystem("sys-a"));
    EXPECT_FALSE(PlayerLoop::HasSystem("sys-b"));
    ran.clear();
    Step();
    EXPECT_THAT(ran, ElementsAre("sys-c", "sys-d"));
}

TEST_F(PlayerLoopSystems, ASystemReplacedWhileItRunsFinishesItsOldFunctionAndKeepsItsPlace) {
    Add("sys-a", [this] {
        PlayerLoop::AddSystem(EPlayerLoopPhase::Tweens, "sys-a", [this] { ran.push_back("new-a"); });
        ran.push_back("old-a-finished");
    });
    Add("sys-b", [] { PlayerLoop::RemoveSystem("sys-b"); });
    Add("sys-b-again-after", [] {});
    Step();
    ran.clear();
    Add("sys-c");
    Step();
    EXPECT_THAT(ran, ElementsAre("new-a", "sys-b-again-after", "sys-c"));
    PlayerLoop::RemoveSystem("sys-b-again-after");
}

} // namespace
