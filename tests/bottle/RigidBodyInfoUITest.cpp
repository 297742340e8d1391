/*
 * These tests pin two static helpers: one negates an angle and wraps it into 0 to 360, the other
 * prints three numbers as text lines.
 */
#include "bottle/RigidBodyInfoUI.h"

#include <gtest/gtest.h>

namespace {

using bottle::RigidBodyInfoUI;

struct AngleCase {
    float zDegrees;
    float expected;
};

class RigidBodyInfoAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(RigidBodyInfoAngle, NegatesAndWrapsIntoZeroTo360) {
    const float angle = RigidBodyInfoUI::NegatedWrappedAngle(GetParam().zDegrees);
    EXPECT_FLOAT_EQ(angle, GetParam().expected);
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
    // EXPECT_FLOAT_EQ takes -0 and 0 as equal, so only the sign bit catches it.
    EXPECT_FALSE(std::signbit(angle)) << "a negative zero would print as \"-0\"";
}

// The last case guards rounding: -1e-6 plus 360 rounds to 360.0f in a float, outside the range, so
// 0 is expected.
INSTANTIATE_TEST_SUITE_P(Angles, RigidBodyInfoAngle,
                         ::testing::Values(AngleCase{30.0f, 330.0f}, AngleCase{0.0f, 0.0f},
                                           AngleCase{360.0f, 0.0f}, AngleCase{-30.0f, 30.0f},
                                           AngleCase{390.0f, 330.0f}, AngleCase{-720.0f, 0.0f},
                                           AngleCase{180.0f, 180.0f}, AngleCase{1e-6f, 0.0f}));

TEST(RigidBodyInfoUI, FormatsThreeLinesInShortestNumberForm) {
    EXPECT_EQ(RigidBodyInfoUI::Format(1.5f, 30.0f, -2.0f), "avZ:1.5\nnaZ:330\nvY:-2");
    EXPECT_EQ(RigidBodyInfoUI::Format(0.0f, 0.0f, 0.25f), "avZ:0\nnaZ:0\nvY:0.25");
}

} // namespace
