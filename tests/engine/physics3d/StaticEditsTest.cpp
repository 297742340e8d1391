// Furniture changed by code after quiet steps (nothing else moving) takes effect at the next step: the world
// skips its walk over colliders only while nothing they follow changed.
#include "engine/physics3d/Physics3DFixture.h"

using engine::GameObject;

namespace physics3d_test {

struct StaticEdit {
    const char* name;
    std::function<void(GameObject& floor)> apply;
};

class StaticEdits3D : public Physics3DTest, public testing::WithParamInterface<StaticEdit> {};

TEST_P(StaticEdits3D, ABoxRestingOnTheFloorFallsOnceTheFloorIsTakenAway) {
    engine::Physics3D::IgnoreLayerCollision(8, 0);
    GameObject* floor = Floor();
    GameObject* box = Box("Box", {0.0f, 1.0f, 0.0f});
    StepSeconds(1.0); // landed and resting, not yet asleep
    ASSERT_NEAR(Pos(box).y, 0.5f, 0.02f);
    Step(5); // quiet steps: nothing but the resting box moves
    GetParam().apply(*floor);
    StepSeconds(0.5);
    EXPECT_LT(Pos(box).y, 0.2f) << GetParam().name; // shrunk, the floor still holds it lower down
}

INSTANTIATE_TEST_SUITE_P(
    Edits, StaticEdits3D,
    testing::Values(
        StaticEdit{"Moved",
                   [](GameObject& f) {
                       f.transform().SetPosition({0.0f, -20.0f, 0.0f});
                   }},
        StaticEdit{"ParentMoved",
                   [](GameObject& f) {
                       auto* holder = GameObject::Create("Holder");
                       f.transform().SetParent(&holder->transform(), true);
                       holder->transform().SetPosition({0.0f, -20.0f, 0.0f});
                   }},
        StaticEdit{"CentreMoved",
                   [](GameObject& f) {
                       f.GetComponent<engine::BoxCollider>()->SetCenter({0.0f, -20.0f, 0.0f});
                   }},
        StaticEdit{"Shrunk",
                   [](GameObject& f) { f.GetComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.1f)); }},
        StaticEdit{"LayerIgnored", [](GameObject& f) { f.SetLayer(8); }},
        StaticEdit{"Disabled",
                   [](GameObject& f) { f.GetComponent<engine::BoxCollider>()->SetEnabled(false); }},
        StaticEdit{"Destroyed", [](GameObject& f) { engine::Destroy(&f); }}),
    [](const testing::TestParamInfo<StaticEdit>& edit) { return std::string(edit.param.name); });

} // namespace physics3d_test
