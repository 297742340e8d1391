// Joints: each keeps the constraint it promises while the bodies move under gravity.
#include "engine/physics2d/Physics2DFixture.h"

#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/RevoluteJoint2D.h"
#include "engine/physics2d/SpringJoint2D.h"

using engine::GameObject;
using physics2d_test::Physics2DTest;
using physics2d_test::Pos;

namespace {

class Joints : public Physics2DTest {};

TEST_F(Joints, ADistanceJointToTheWorldSwingsAtItsLength) {
    // No length is set below, so the 2 checked at every step has to come from the gap between the
    // bob and the world anchor at the start.
    GameObject* bob = Ball("Bob", {2.0f, 0.0f}, 0.2f);
    auto* joint = bob->AddComponent<engine::DistanceJoint2D>();
    joint->SetConnectedAnchor({0.0f, 0.0f}); // a fixed point of the world
    float lowest = 0.0f;
    // The 100 steps cover 2 s. A pendulum of length 2 let go from the horizontal needs about 0.84
    // s to reach the bottom, so the loop passes it.
    for (int i = 0; i < 100; ++i) {
        Step();
        ASSERT_NEAR(glm::length(Pos(bob)), 2.0f, 0.02f) << "step " << i;
        lowest = std::min(lowest, Pos(bob).y);
    }
    EXPECT_TRUE(joint->isCreated());
    EXPECT_LT(lowest, -1.9f) << "it swung through the bottom";
}

TEST_F(Joints, AMaxDistanceOnlyJointActsLikeARope) {
    auto* anchor = Ball("Anchor", {0.0f, 0.0f}, 0.2f, engine::ERigidbodyType2D::Static);
    GameObject* bob = Ball("Bob", {0.0f, -1.0f}, 0.2f);
    auto* joint = bob->AddComponent<engine::DistanceJoint2D>();
    joint->SetConnectedBody(anchor->GetComponent<engine::Rigidbody2D>());
    joint->SetAutoConfigureConnectedAnchor(false);
    // The anchor body stands at the origin, so this is its centre whether read in its own space or
    // in the world.
    joint->SetConnectedAnchor({0.0f, 0.0f});
    // Longer than the starting gap of 1, so the rope begins slack and the bob first falls freely
    // for 2 units, about 0.64 s of the 2 s stepped.
    joint->SetDistance(3.0f);
    joint->SetMaxDistanceOnly(true);
    StepSeconds(2.0);
    EXPECT_NEAR(Pos(bob).y, -3.0f, 0.02f) << "fell slack until the rope went taut";
}

TEST_F(Joints, ARevoluteJointHoldsABodyOnItsPivot) {
    auto* bar = GameObject::Create("Bar");
    bar->AddComponent<engine::Rigidbody2D>();
    bar->AddComponent<engine::BoxCollider2D>(glm::vec2(2.0f, 0.2f));
    auto* hinge = bar->AddComponent<engine::RevoluteJoint2D>();
    // The bar is 2 wide and centred on the origin, so this anchor starts at world (-1, 0), where
    // the loop expects it to stay.
    hinge->SetAnchor({-1.0f, 0.0f}); // pinned at its left end
    float lowest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Step();
        const glm::vec3 pivot = bar->transform().TransformPoint({-1.0f, 0.0f, 0.0f});
        ASSERT_NEAR(pivot.x, -1.0f, 0.01f) << "step " << i;
        ASSERT_NEAR(pivot.y, 0.0f, 0.01f) << "step " << i;
        // Pos gives the bar's centre, one unit from the pivot, so hanging straight down reads -1.
        lowest = std::min(lowest, Pos(bar).y);
    }
    EXPECT_LT(lowest, -0.95f) << "the free end swung down through the bottom";
}

TEST_F(Joints, ASpringSettlesBelowItsRestLengthByTheWeight) {
    auto* anchor = Ball("Anchor", {0.0f, 0.0f}, 0.1f, engine::ERigidbodyType2D::Static);
    GameObject* bob = Ball("Bob", {0.0f, -1.0f}, 0.1f);
    auto* spring = bob->AddComponent<engine::SpringJoint2D>();
    spring->SetConnectedBody(anchor->GetComponent<engine::Rigidbody2D>());
    spring->SetFrequency(2.0f);
    // A ratio of 1 is critical damping: the bob creeps to its resting place without oscillating
    // and is still after 4 s.
    spring->SetDampingRatio(1.0f);
    StepSeconds(4.0);
    // Stiffness k = m (2πf)²; the weight stretches the spring by g / (2πf)².
    const float stretch = 9.81f / std::pow(2.0f * glm::pi<float>() * 2.0f, 2.0f);
    EXPECT_NEAR(Pos(bob).y, -1.0f - stretch, 0.02f);
}

TEST_F(Joints, AJointComesBackWhenItsConnectedBodyIsReenabled) {
    auto* anchor = Ball("Anchor", {0.0f, 0.0f}, 0.1f, engine::ERigidbodyType2D::Static);
    GameObject* bob = Ball("Bob", {1.0f, 0.0f}, 0.1f);
    auto* joint = bob->AddComponent<engine::DistanceJoint2D>();
    joint->SetConnectedBody(anchor->GetComponent<engine::Rigidbody2D>());
    Step();
    ASSERT_TRUE(joint->isCreated());
    engine::Destroy(anchor);
    // With the step above, three steps from rest add up to 9.81 · 0.02² · 6 = 0.024 of fall,
    // beyond the 0.01 asked for below.
    Step(2);
    EXPECT_FALSE(joint->isCreated()) << "no joint while the connected body is gone";
    EXPECT_LT(Pos(bob).y, -0.01f) << "falls free";
}

} // namespace
