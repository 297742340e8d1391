// The soft body's outline: spline points on the outside of the rim colliders, tangents across the radius
// keeping their length, the last rim point unused, and the fallback for points too close together.
#include "support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "physicslevels/SpriteBoyd.h"

#include <glm/gtc/constants.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace levels_test {
namespace boyd_test {

class SpriteBoydTest : public testing_support::TestWorld {
protected:
    /// A body at `at` with rim points at the given local offsets (radius r each).
    physicslevels::SpriteBoyd* Build(glm::vec2 at, const std::vector<glm::vec2>& rim, float r) {
        auto* body = engine::GameObject::Create("Body");
        body->transform().SetPosition({at.x, at.y, 0});
        shape = body->AddComponent<engine::SpriteShapeRenderer>();
        auto* boyd = body->AddComponent<physicslevels::SpriteBoyd>();
        boyd->spriteShape = shape;
        for (std::size_t i = 0; i < rim.size(); ++i) {
            auto* point = engine::GameObject::Create("P" + std::to_string(i));
            point->transform().SetPosition({at.x + rim[i].x, at.y + rim[i].y, 0});
            point->AddComponent<engine::CircleCollider2D>(r);
            boyd->ponints.push_back(&point->transform());
        }
        return boyd;
    }
    engine::SpriteShapeRenderer* shape = nullptr;
};

TEST_F(SpriteBoydTest, TheOutlineHugsTheOutsideOfTheRingWithTangentsAcrossTheRadius) {
    std::vector<glm::vec2> rim;
    for (int i = 0; i < 6; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 6.0f;
        rim.push_back({std::cos(a), std::sin(a)});
    }
    rim.push_back(rim[0]); // the closing point, not used
    auto* boyd = Build({3, -2}, rim, 0.25f);
    boyd->UpdateVerticies();
    ASSERT_EQ(shape->points.size(), 6u);
    const float firstLength = glm::length(shape->points[0].leftTangent);
    EXPECT_GT(firstLength, 0.0f);
    for (std::size_t i = 0; i < 6; ++i) {
        const engine::SplinePoint& p = shape->points[i];
        EXPECT_NEAR(glm::length(p.position), 1.25f, 1e-4) << i;
        EXPECT_NEAR(glm::dot(glm::normalize(p.position), glm::normalize(rim[i])), 1.0f, 1e-4) << i;
        EXPECT_NEAR(glm::dot(p.leftTangent, p.position), 0.0f, 1e-4) << "perpendicular to the radius, " << i;
        EXPECT_NEAR(glm::length(p.rightTangent), glm::length(p.leftTangent), 1e-5);
        EXPECT_NEAR(glm::length(p.leftTangent - -p.rightTangent), 0.0f, 1e-5) << "one smooth handle";
    }
    // Counter-clockwise rim: the right handle points on round the ring.
    EXPECT_GT(glm::dot(shape->points[0].rightTangent, shape->points[1].position - shape->points[0].position),
              0);
    // A squeeze moves the outline with the ring, keeping the handles' length.
    engine::GameObject::Find("P1")->transform().SetPosition({3.0f + 0.3f, -2.0f + 0.5f, 0});
    boyd->Update();
    EXPECT_NEAR(glm::length(shape->points[1].position), glm::length(glm::vec2(0.3f, 0.5f)) + 0.25f, 1e-4);
    EXPECT_NEAR(glm::length(shape->points[1].leftTangent), firstLength, 1e-4);
}

TEST_F(SpriteBoydTest, APointTooCloseToItsNeighbourGoesFurtherOutByTheOffset) {
    auto* boyd = Build({0, 0}, {{1, 0}, {1, 0.001f}, {0, 1}, {1, 0}}, 0.2f);
    boyd->UpdateVerticies();
    ASSERT_EQ(shape->points.size(), 3u);
    EXPECT_NEAR(glm::length(shape->points[0].position), 1.2f, 1e-4);
    EXPECT_NEAR(glm::length(shape->points[1].position), 1.0f + 0.2f + physicslevels::SpriteBoyd::splineOffset,
                1e-3);
}

TEST_F(SpriteBoydTest, APointAtTheCentreStaysPutAndMissingPointsAreSkipped) {
    auto* boyd = Build({0, 0}, {{0, 0}, {1, 0}, {0, 1}}, 0.2f);
    engine::Destroy(engine::GameObject::Find("P2"));
    Step();
    boyd->UpdateVerticies();
    ASSERT_EQ(shape->points.size(), 2u);
    EXPECT_NEAR(glm::length(shape->points[0].position), 0.0f, 1e-6);
    EXPECT_NEAR(glm::length(shape->points[1].position), 1.2f, 1e-4);
}

} // namespace boyd_test
} // namespace levels_test
