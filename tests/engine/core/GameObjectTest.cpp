// GetComponent<T> answers as a dynamic_cast over the object's components would, in their order, although
// it skips the cast when a component's exact type settles the question.
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using engine::Component;
using engine::GameObject;

namespace {

class Shape : public Component {};
class Round final : public Shape {};
class Square : public Shape {};
class Tiny : public Square {};
// An interface that is not a component: found by a cross-cast.
class Named {
public:
    virtual ~Named() = default;
};
class Label final : public Component, public Named {};

using GameObjectTest = testing_support::TestWorld;

TEST_F(GameObjectTest, GetComponentFindsTheFirstComponentThatIsATypeInTheObjectsOrder) {
    GameObject* go = GameObject::Create("A");
    auto* tiny = go->AddComponent<Tiny>();
    auto* square = go->AddComponent<Square>();
    auto* round = go->AddComponent<Round>();
    auto* label = go->AddComponent<Label>();
    EXPECT_EQ(go->GetComponent<Shape>(), tiny) << "a base finds the first that derives from it";
    EXPECT_EQ(go->GetComponent<Square>(), tiny) << "an exact match further on does not come first";
    EXPECT_EQ(go->GetComponent<Tiny>(), tiny);
    EXPECT_EQ(go->GetComponent<Round>(), round) << "a final type past components of other types";
    EXPECT_EQ(go->GetComponent<Label>(), label);
    EXPECT_EQ(go->GetComponent<Named>(), static_cast<Named*>(label));
    EXPECT_EQ(go->GetComponent<engine::Transform>(), &go->transform());
    EXPECT_THAT(go->GetComponents<Square>(), testing::ElementsAre(tiny, square));
    EXPECT_THAT(go->GetComponents<Shape>(), testing::ElementsAre(tiny, square, round));

    engine::Destroy(tiny);
    EXPECT_EQ(go->GetComponent<Square>(), square) << "a destroyed component is no longer found";
    EXPECT_EQ(GameObject::Create("B")->GetComponent<Round>(), nullptr);
}

} // namespace
