#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <glm/gtc/epsilon.hpp>

using engine::GameObject;

namespace {

class TransformTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        LoadScene([](engine::Scene&) {});
    }
};

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    if (glm::all(glm::epsilonEqual(a, b, eps))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    auto* parent = GameObject::Create("P");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("C", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(Near(child->transform().position(), {10, 2, 0}));
    EXPECT_TRUE(Near(child->transform().lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(child->transform().eulerAngles(), {0, 0, 90}));
    parent->transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(child->transform().position(), {0, 2, 0}));
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldPlacement) {
    auto* parent = GameObject::Create("P");
    parent->transform().SetLocalPosition({5, 5, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 45});
    auto* child = GameObject::Create("C");
    child->transform().SetLocalPosition({1, 2, 3});

    child->transform().SetParent(&parent->transform(), true);
    EXPECT_TRUE(Near(child->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(child->transform().eulerAngles(), {0, 0, 0}));

    child->transform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(child->transform().position(), {1, 2, 3}));

    child->transform().SetParent(&parent->transform(), false);
    EXPECT_TRUE(Near(child->transform().localPosition(), {1, 2, 3}));
    EXPECT_FALSE(Near(child->transform().position(), {1, 2, 3}));
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", &a->transform());
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 0, 270}, {30, 0, 0}, {10, 20, 30}, {0, 180, 0}, {350, 45, 5}};
    for (const auto& e : cases) {
        const glm::quat q = engine::QuatFromEuler(e);
        const glm::quat back = engine::QuatFromEuler(engine::EulerFromQuat(q));
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformTest, FindBySlashPathIncludesInactiveChildren) {
    auto* root = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", &root->transform());
    auto* button = GameObject::Create("Button", &panel->transform());
    panel->SetActive(false);
    EXPECT_EQ(root->transform().Find("Panel/Button"), &button->transform());
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr); // Find sees active objects only
    panel->SetActive(true);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(button->Path(), "Canvas/Panel/Button");
}

TEST_F(TransformTest, SiblingOrder) {
    auto* root = GameObject::Create("R");
    auto* a = GameObject::Create("A", &root->transform());
    auto* b = GameObject::Create("B", &root->transform());
    a->transform().SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
}

} // namespace
