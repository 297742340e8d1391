// Physics2D queries: overlap point and circle, rays, filters and the order of their results.
#include "engine/physics2d/Physics2DFixture.h"

#include "engine/core/Layers.h"

#include <gmock/gmock.h>

using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using physics2d_test::Physics2DTest;

namespace {

class Queries : public Physics2DTest {
public:
    // No rigidbody is added, so the collider stays where it is put. The z of the position plays no
    // part in the 2D shape but decides the order of overlap results.
    Collider2D* StaticBox(const std::string& name, glm::vec3 at, glm::vec2 size = {1.0f, 1.0f}) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        return go->AddComponent<engine::BoxCollider2D>(size);
    }
};

TEST_F(Queries, OverlapPointFindsTheColliderUnderAPointAndHonoursMaskAndTriggers) {
    Collider2D* box = StaticBox("Box", {0, 0, 0});
    Collider2D* zone = StaticBox("Zone", {5, 0, 0});
    zone->SetIsTrigger(true);
    Collider2D* hidden = StaticBox("Hidden", {-5, 0, 0});
    hidden->gameObject().SetLayer(2); // "Ignore Raycast" is outside the default mask

    // The unit box reaches 0.5 from its centre on both axes, so this point is inside and the next
    // one, at x 0.6, is just outside.
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, -0.4f}), box) << "found before any step: queries sync first";
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}), zone) << "triggers count by default";
    EXPECT_EQ(Physics2D::OverlapPoint({-5.0f, 0.0f}), nullptr);
    // A mask holds one bit per layer; naming bit 2 finds the collider that the default mask passed
    // over a line earlier.
    EXPECT_EQ(Physics2D::OverlapPoint({-5.0f, 0.0f}, 1u << 2), hidden);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}, 1u << 8), nullptr);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}), nullptr);
}

TEST_F(Queries, SeeMovesAndSwitchesMadeByCodeInTheSameFrame) {
    Collider2D* box = StaticBox("Box", {0, 0, 0});
    Step();
    // No step runs from here to the end of the test, so each query has to pick up the change made
    // just before it.
    box->transform().SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), box);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
    // Switched on again first, so that the null result below comes from the destruction and not
    // from the disabled state.
    box->SetEnabled(true);
    engine::Destroy(&box->gameObject());
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr) << "dead at once, although freed later";
}

TEST_F(Queries, OverlapPointAllIsOrderedNearestTheCameraThenNewestFirst) {
    Collider2D* back = StaticBox("Back", {0, 0, 1});
    Collider2D* older = StaticBox("Older", {0, 0, 0});
    Collider2D* newer = StaticBox("Newer", {0, 0, 0});
    Collider2D* front = StaticBox("Front", {0, 0, -1});
    // A smaller z is nearer the camera, giving -1, 0, 0, 1. The two boxes at z 0 tie, and the one
    // created later comes first.
    EXPECT_THAT(Physics2D::OverlapPointAll({0.0f, 0.0f}), testing::ElementsAre(front, newer, older, back));
    EXPECT_EQ(Physics2D::TopmostColliderAt({0.0f, 0.0f}), front);
}

TEST_F(Queries, OverlapCircleFindsEveryColliderItTouches) {
    Collider2D* near = StaticBox("Near", {1.2f, 0, 0});
    StaticBox("Far", {3.0f, 0, 0});
    Collider2D* ball = Ball("Ball", {-1.0f, 0.0f}, 0.5f)->GetComponent<Collider2D>();
    // The near box is touched only by its edge: its left face is at 0.7, within the radius of
    // 0.75, while its centre at 1.2 is not. The ball reaches to x -0.5, and the far box begins at
    // 2.5.
    EXPECT_THAT(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.75f), testing::UnorderedElementsAre(near, ball));
    EXPECT_EQ(Physics2D::OverlapCircle({3.0f, 2.0f}, 0.4f), nullptr);
}

TEST_F(Queries, RaycastReportsTheNearestHitWithPointNormalAndDistance) {
    StaticBox("Far", {6, 0, 0});
    Collider2D* near = StaticBox("Near", {3, 0, 0});
    // The direction has length 2, yet the distance below is 2.5 world units, so a direction's
    // length must not scale the result. The far box was created first to keep creation order from
    // giving the right answer.
    const engine::RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    // The near box's left face is at 3 - 0.5 = 2.5, and its normal points back towards the ray's
    // origin.
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f)) << "too short to reach";
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 1.0f}));

    const auto all = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near);
    // The ray goes on through the near box to the far one, whose face is at 6 - 0.5 = 5.5.
    EXPECT_NEAR(all[1].distance, 5.5f, 1e-3f);
}

TEST_F(Queries, AZeroLengthRayAtAPointIsAnOverlapPoint) {
    Collider2D* cell = StaticBox("Cell", {2, 2, 0});
    // Two ways to ask for no length: a zero direction, which cannot be normalised, with an endless
    // distance, and a proper direction with distance 0.
    for (const auto& [direction, distance] :
         std::vector<std::pair<glm::vec2, float>>{{{0.0f, 0.0f}, INFINITY}, {{1.0f, 0.0f}, 0.0f}}) {
        Physics2D::SetQueriesStartInColliders(false); // does not matter for a zero-length ray
        const engine::RaycastHit2D hit = Physics2D::Raycast({2.2f, 1.9f}, direction, distance);
        EXPECT_EQ(hit.collider, cell);
        EXPECT_EQ(hit.fraction, 0.0f);
        EXPECT_EQ(hit.point, glm::vec2(2.2f, 1.9f));
        EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, direction, distance));
    }
}

TEST_F(Queries, ARayStartingInsideAColliderHitsItAtTheOriginUnlessSwitchedOff) {
    Collider2D* inside = StaticBox("Inside", {0, 0, 0});
    Collider2D* ahead = StaticBox("Ahead", {3, 0, 0});
    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).collider, inside);
    Physics2D::SetQueriesStartInColliders(false);
    // The box around the origin is left out altogether, not hit on the way out through its face at
    // 0.5, so the next collider is reported.
    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).collider, ahead);
}

} // namespace
