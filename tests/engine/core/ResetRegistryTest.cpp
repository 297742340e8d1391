/*
 * Checks in what order reset hooks run, that a failing hook doesn't stop the others, and when
 * changes made during a run take effect. Each test registers hooks through the fixture, calls
 * RunAll and reads from a shared list which of them ran.
 */
#include "engine/core/ResetRegistry.h"

#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using engine::ResetRegistry;
using testing::ElementsAre;

/// Registers hooks under a test prefix and removes them again, so the engine's own hooks are untouched.
class ResetRegistryTest : public testing_support::TestWorld {
protected:
    void TearDown() override {
        for (const std::string& name : ResetRegistry::Names()) {
            if (name.starts_with("test.")) {
                ResetRegistry::Remove(name);
            }
        }
        TestWorld::TearDown();
    }
    void Add(const std::string& name, std::function<void()> hook) {
        // The prefix is how TearDown finds these hooks again, and it shows up in logged names.
        ResetRegistry::Add("test." + name, std::move(hook));
    }
    std::vector<std::string> ran;
};

TEST_F(ResetRegistryTest, HooksRunInTheOrderAddedAndARepeatedNameKeepsItsPlace) {
    Add("a", [this] { ran.push_back("a"); });
    Add("b", [this] { ran.push_back("b"); });
    // Replaces the first hook's function but not its position, so "a2" runs ahead of "b".
    Add("a", [this] { ran.push_back("a2"); });
    ResetRegistry::RunAll();
    EXPECT_THAT(ran, ElementsAre("a2", "b"));
}

TEST_F(ResetRegistryTest, AThrowingHookIsLoggedWithItsNameAndTheOthersStillRun) {
    Add("throws", [] { throw std::runtime_error("boom"); });
    Add("after", [this] { ran.push_back("after"); });
    ResetRegistry::RunAll();
    EXPECT_THAT(ran, ElementsAre("after"));
    EXPECT_THAT(ErrorLines(), ElementsAre("Reset hook 'test.throws' threw: boom"));
}

TEST_F(ResetRegistryTest, AHookAddedOrRemovedWhileTheyRunTakesEffectOnTheNextRun) {
    Add("adds", [this] {
        ran.push_back("adds");
        Add("late", [this] { ran.push_back("late"); });
        // The hook being removed still runs in this pass, while "late" waits. In the second run
        // the order is "adds", then "late".
        ResetRegistry::Remove("test.removed");
    });
    Add("removed", [this] { ran.push_back("removed"); });
    ResetRegistry::RunAll();
    EXPECT_THAT(ran, ElementsAre("adds", "removed"));
    ran.clear();
    ResetRegistry::RunAll();
    EXPECT_THAT(ran, ElementsAre("adds", "late"));
}

} // namespace
