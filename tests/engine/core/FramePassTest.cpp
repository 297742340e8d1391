// The player loop visits a component only in the frame passes its type overrides: what each type takes
// part in, and that the passes still run every taker in creation order.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using engine::Component;
using engine::GameObject;
using testing::ElementsAre;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Quiet : public Component {};
class Updates : public Component {
public:
    void Update() override { Journal().push_back(gameObject().name() + ":Update"); }
};
class LateAndFixed : public Component {
public:
    void LateUpdate() override { Journal().push_back(gameObject().name() + ":LateUpdate"); }
    void FixedUpdate() override { Journal().push_back(gameObject().name() + ":FixedUpdate"); }
};
// Inherits its base's Update: it takes part through the base.
class UpdatesToo : public Updates {};
// An Update of another signature, beside Component's own brought in by name: not an override.
class Overloads : public Component {
public:
    using Component::Update;
    void Update(float dt) { last = dt; }
    float last = 0;
};
// The overload's derived class overrides the frame's Update after all.
class OverloadsAndUpdates : public Overloads {
public:
    void Update() override { Journal().push_back(gameObject().name() + ":Update"); }
};

constexpr std::uint8_t U = Component::UPDATE_PASS, F = Component::FIXED_UPDATE_PASS,
                       L = Component::LATE_UPDATE_PASS;
static_assert(engine::FramePassesOf<Quiet>() == 0);
static_assert(engine::FramePassesOf<Updates>() == U);
static_assert(engine::FramePassesOf<LateAndFixed>() == (L | F));
static_assert(engine::FramePassesOf<UpdatesToo>() == U);
static_assert(engine::FramePassesOf<Overloads>() == 0);
static_assert(engine::FramePassesOf<OverloadsAndUpdates>() == U);

class FramePassTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        dt = 0.02f; // one fixed step per frame
        Journal().clear();
    }
};

TEST_F(FramePassTest, AddComponentRecordsThePassesOfTheType) {
    GameObject* go = GameObject::Create("A");
    EXPECT_EQ(go->AddComponent<Quiet>()->framePasses(), 0);
    EXPECT_EQ(go->AddComponent<UpdatesToo>()->framePasses(), U);
    EXPECT_EQ(go->AddComponent<LateAndFixed>()->framePasses(), L | F);
    EXPECT_EQ(go->AddComponent<OverloadsAndUpdates>()->framePasses(), U);
}

TEST_F(FramePassTest, EveryPassRunsItsTakersInCreationOrderAndSkipsTheRest) {
    GameObject::Create("A")->AddComponent<Updates>();
    GameObject::Create("B")->AddComponent<Quiet>();
    GameObject::Create("C")->AddComponent<LateAndFixed>();
    GameObject::Create("D")->AddComponent<UpdatesToo>();
    GameObject* e = GameObject::Create("E");
    e->AddComponent<OverloadsAndUpdates>();
    Step(); // the first frame of a world runs no fixed step
    Journal().clear();
    Step();
    EXPECT_THAT(Journal(), ElementsAre("C:FixedUpdate", "A:Update", "D:Update", "E:Update", "C:LateUpdate"));

    // A taker destroyed, one disabled and one added: the passes follow at once.
    Journal().clear();
    engine::Destroy(GameObject::Find("A"));
    e->GetComponent<OverloadsAndUpdates>()->SetEnabled(false);
    GameObject::Create("F")->AddComponent<Updates>();
    Step();
    EXPECT_THAT(Journal(), ElementsAre("C:FixedUpdate", "D:Update", "F:Update", "C:LateUpdate"));
}

} // namespace
