/*
 * Checks who holds a single-instance slot when a second component claims it, when the scene
 * changes, when the holder is destroyed and when the engine resets. Solo claims the slot in its
 * Awake, so creating an object is enough to put the policy to work, and the tests then read the
 * holder back. The slot outlives every test, so each one assigns a fresh slot before it makes a
 * Solo.
 */
#include "engine/core/SceneInstance.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using engine::EInstancePolicy;
using engine::GameObject;

/// A single-instance component whose slot a case sets to the policy under test.
class Solo : public engine::Component {
public:
    // A function-local static is built on first use and kept until the program ends. The policy
    // given here is just a starting value.
    static engine::SceneInstance<Solo>& Slot() {
        static engine::SceneInstance<Solo> slot(EInstancePolicy::FirstWins);
        return slot;
    }
    void Awake() override { claimed = Slot().Claim(*this); }
    bool claimed = false;
};

class SceneInstanceTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadBuildList({{"A", [](engine::Scene&) {}}, {"B", [](engine::Scene&) {}}});
    }
    static Solo* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Solo>(); }
    /// The name of the instance's object, or "none".
    static std::string Holder() {
        return Solo::Slot().Get() ? Solo::Slot().Get()->gameObject().name() : "none";
    }
    void LoadB() {
        // Only requests the load; the Step carries it out.
        engine::SceneManager::LoadScene("B");
        Step();
    }
};

struct PolicyCase {
    EInstancePolicy policy;
    const char* name;
    const char* holderAfterSecond; // who holds the place once a second Solo woke in scene A
    // Also tells whether the second claim failed, since here the loser is the one destroyed.
    bool secondDestroyed;
    int warnings;
    const char* holderAfterLoad;  // after scene B loaded
    const char* holderAfterThird; // after a third Solo woke in scene B
};

TEST_F(SceneInstanceTest, EachPolicyDecidesWhoHoldsThePlaceAcrossASceneLoad) {
    const PolicyCase cases[] = {
        {EInstancePolicy::FirstWins, "first wins", "First", true, 1, "none", "Third"},
        {EInstancePolicy::LastWins, "last wins", "Second", false, 0, "none", "Third"},
        {EInstancePolicy::Persistent, "persistent", "First", true, 0, "First", "First"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerLoop::Reset();
        LoadBuildList({{"A", [](engine::Scene&) {}}, {"B", [](engine::Scene&) {}}});
        ClearLog();
        // Comes after the reset and before the first Solo, so no holder or policy carries over
        // from the previous case.
        Solo::Slot() = engine::SceneInstance<Solo>(c.policy);

        Solo* first = Make("First");
        Solo* second = Make("Second");
        EXPECT_TRUE(first->claimed);
        // Awake ran inside Make, so the result is ready. A destroyed second object can still be
        // read here because no frame has run since.
        EXPECT_EQ(second->claimed, !c.secondDestroyed);
        EXPECT_EQ(second->gameObject().IsDestroyed(), c.secondDestroyed);
        EXPECT_EQ(Holder(), c.holderAfterSecond);
        EXPECT_EQ(CountLogsContaining("A second Solo on 'Second' is destroyed: 'First' already holds"),
                  c.warnings);

        LoadB();
        // Only the persistent holder survives the load. In the other two cases the slot is empty,
        // so "Third" can take it; under the persistent policy "Third" loses to "First".
        EXPECT_EQ(Holder(), c.holderAfterLoad);
        Make("Third");
        EXPECT_EQ(Holder(), c.holderAfterThird);
    }
}

TEST_F(SceneInstanceTest, ADestroyedInstanceReadsAsNoneAtOnceAndGetOrCreateMakesANewOne) {
    Solo::Slot() = engine::SceneInstance<Solo>(EInstancePolicy::FirstWins);
    Solo& made = Solo::Slot().GetOrCreate("Made");
    EXPECT_EQ(&Solo::Slot().GetOrCreate("Other"), &made) << "a live instance is returned, not replaced";
    engine::Destroy(&made.gameObject());
    EXPECT_EQ(Solo::Slot().Get(), nullptr) << "the same frame, before the object is freed";
    Step();
    EXPECT_EQ(Solo::Slot().GetOrCreate("Again").gameObject().name(), "Again");
}

TEST_F(SceneInstanceTest, AnEngineResetLeavesNoInstanceBehind) {
    for (EInstancePolicy policy : {EInstancePolicy::FirstWins, EInstancePolicy::Persistent}) {
        Solo::Slot() = engine::SceneInstance<Solo>(policy);
        Make("Kept");
        // The persistent policy keeps its holder across a scene load, but a full reset must end
        // that one as well.
        engine::PlayerLoop::Reset();
        EXPECT_EQ(Solo::Slot().Get(), nullptr);
    }
}

} // namespace
