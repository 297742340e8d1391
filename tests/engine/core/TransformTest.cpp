/*
 * Checks the engine's transform hierarchy from outside, through small object trees whose world
 * values can be worked out by hand. The tests build parents and children, move, turn, scale or
 * re-parent one of them, and then read another, so a stale value further down shows up as a wrong
 * position or an unchanged count. Vectors go through one tolerant comparison, while counts are
 * compared exactly. Several tests run a sequence in which each step starts from the state the last
 * one left, so their steps can't be reordered without recomputing the expected values.
 */
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <glm/gtc/epsilon.hpp>

#include <functional>
#include <vector>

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
    // Compares each component on its own, so one axis off by eps or more fails the whole check; a
    // NaN fails too, because it is never within eps of anything.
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
    // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns 90
    // degrees about z to (0, 2, 0), and the parent's position makes it (10, 2, 0).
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

    // Leaving for the scene root makes local and world values the same again, so the next step
    // starts from a local position of (1, 2, 3).
    child->transform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(child->transform().position(), {1, 2, 3}));

    // Now the local values stay and the world ones change: (1, 2) turned by 45 degrees is about
    // (-0.71, 2.12), so the child lands near (4.29, 7.12, 3).
    child->transform().SetParent(&parent->transform(), false);
    EXPECT_TRUE(Near(child->transform().localPosition(), {1, 2, 3}));
    EXPECT_FALSE(Near(child->transform().position(), {1, 2, 3}));
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", &a->transform());
    // B already hangs under A, so accepting this would close a loop in which neither has a root.
    // The call must change neither link, which is why both parents are checked.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 0, 270}, {30, 0, 0}, {10, 20, 30}, {0, 180, 0}, {350, 45, 5}};
    for (const auto& e : cases) {
        const glm::quat q = engine::QuatFromEuler(e);
        const glm::quat back = engine::QuatFromEuler(engine::EulerFromQuat(q));
        // Different angle triples can name one rotation, so the rotations are compared rather than
        // the angles. A quaternion and its negative also turn things alike, hence the absolute
        // value of the dot product: 1 means the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformTest, FindBySlashPathIncludesInactiveChildren) {
    auto* root = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", &root->transform());
    auto* button = GameObject::Create("Button", &panel->transform());
    panel->SetActive(false);
    // A path given to a transform starts below it, so Canvas is left out here, while the
    // GameObject search starts with the root's name.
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

// Descendants are not visited when an ancestor moves: their caches and counts must still notice, at any depth
// and after any re-parent, however the counts of the old and the new chain compare.
TEST_F(TransformTest, DescendantsSeeEveryMoveAboveThemThroughCachesAndCounts) {
    auto* top = GameObject::Create("Top");
    auto* mid = GameObject::Create("Mid", &top->transform());
    auto* leaf = GameObject::Create("Leaf", &mid->transform());
    leaf->transform().SetLocalPosition({1, 0, 0});
    auto* calm = GameObject::Create("Calm"); // a parent with a low count
    for (int i = 0; i < 5; ++i) {
        top->transform().SetLocalPosition({0, static_cast<float>(i), 0}); // raises the chain's count
    }
    engine::Transform& t = leaf->transform();
    EXPECT_TRUE(Near(t.position(), {1, 4, 0})); // the cache is read once before each move below
    EXPECT_TRUE(Near(t.InverseTransformPoint({1, 4, 0}), {0, 0, 0}));

    struct Case {
        const char* name;
        std::function<void()> move;
        glm::vec3 leafWorld;
    };
    // The cases run in order on the same objects, each from the state the one before left. Top
    // ends up at (5, 0, 0) turned by 90 degrees, and Mid keeps its scale of 3 in every later case.
    const std::vector<Case> cases = {
        {"grandparent moves",
         [&] {
             top->transform().SetLocalPosition({5, 0, 0});
         },
         {6, 0, 0}},
        {"grandparent turns",
         [&] {
             top->transform().SetLocalEulerAngles({0, 0, 90});
         },
         {5, 1, 0}},
        {"parent scales",
         [&] {
             mid->transform().SetLocalScale({3, 3, 3});
         },
         {5, 3, 0}},
        {"parent moves to a calm root, keeping local values",
         [&] { mid->transform().SetParent(&calm->transform(), false); },
         {3, 0, 0}},
        {"calm root moves",
         [&] {
             calm->transform().SetLocalPosition({0, 7, 0});
         },
         {3, 7, 0}},
        {"parent leaves for the scene root", [&] { mid->transform().SetParent(nullptr, false); }, {3, 0, 0}},
        {"leaf goes under the old grandparent, keeping local values",
         [&] { t.SetParent(&top->transform(), false); },
         {5, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = t.changeCount();
        const glm::mat4 worldBefore = t.LocalToWorld();
        c.move();
        EXPECT_NE(t.changeCount(), before);
        EXPECT_TRUE(Near(t.position(), c.leafWorld));
        EXPECT_NE(t.LocalToWorld(), worldBefore);
        // The leaf's world position must map back to its own origin, which checks the inverse
        // mapping separately from the forward one.
        EXPECT_TRUE(Near(t.InverseTransformPoint(c.leafWorld), {0, 0, 0}));
    }
}

TEST_F(TransformTest, ChangeCountKeepsGrowingAcrossReparents) {
    auto* busy = GameObject::Create("Busy");
    // Ten moves lift Busy's count, so the later change to Calm goes from a high count to a low
    // one.
    for (int i = 0; i < 10; ++i) {
        busy->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
    }
    auto* calm = GameObject::Create("Calm");
    auto* child = GameObject::Create("Child", &busy->transform());
    auto* grandchild = GameObject::Create("Grandchild", &child->transform());
    // Going from a busy parent to a calm one must not bring the count back to an earlier value.
    std::uint64_t last = grandchild->transform().changeCount();
    engine::Transform* const parents[] = {&calm->transform(), &busy->transform(), nullptr,
                                          &calm->transform()};
    for (engine::Transform* parent : parents) {
        child->transform().SetParent(parent);
        // Read on the grandchild, which is never re-parented itself: the change has to reach it
        // through its parent.
        const std::uint64_t now = grandchild->transform().changeCount();
        EXPECT_GT(now, last) << "under " << (parent ? parent->gameObject().name() : "the scene root");
        last = now;
    }
}

TEST_F(TransformTest, WatchedCountMovesWhenAWatchedTransformOrAnAncestorOfOneMoves) {
    auto* top = GameObject::Create("Top");
    auto* body = GameObject::Create("Body", &top->transform());
    auto* idle = GameObject::Create("Idle");
    auto* other = GameObject::Create("Other");
    body->transform().Watch();
    struct Case {
        const char* name;
        engine::Transform* moved;
        bool counts;
    };
    const std::vector<Case> before = {
        {"watched itself", &body->transform(), true},
        {"ancestor of a watched one", &top->transform(), true},
        {"unrelated", &idle->transform(), false},
    };
    for (const Case& c : before) {
        SCOPED_TRACE(c.name);
        // The count is shared by all transforms and carries over from earlier cases, so each case
        // takes its own starting value.
        const std::uint64_t was = engine::Transform::watchedChangeCount();
        c.moved->Translate({1, 0, 0});
        EXPECT_EQ(engine::Transform::watchedChangeCount() != was, c.counts);
    }
    // Once the watched body hangs elsewhere, its old ancestor no longer counts and the new one does.
    body->transform().SetParent(&other->transform());
    const std::vector<Case> after = {
        {"old ancestor", &top->transform(), false},
        {"new ancestor", &other->transform(), true},
    };
    for (const Case& c : after) {
        SCOPED_TRACE(c.name);
        const std::uint64_t was = engine::Transform::watchedChangeCount();
        c.moved->Translate({1, 0, 0});
        EXPECT_EQ(engine::Transform::watchedChangeCount() != was, c.counts);
    }
}

} // namespace
