/*
 * Checks the engine's easing functions against an independent table of curves in double precision.
 * The table feeds one parameterized fixture, so each row is compared by value, tested outside the
 * 0 to 1 range and passed through Parse and Name. A separate test covers what the shared checks
 * leave out: the overshoot of the back curves and the refusal of unknown names.
 */
#include "engine/anim/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using engine::Easing;
using engine::EEase;

// The reference curves, written from the textbook definitions (not from the engine's code).
constexpr double PI = std::numbers::pi;
constexpr double C1 = 1.70158;
constexpr double C2 = C1 * 1.525;
constexpr double C3 = C1 + 1.0;

// One row of the table. The name does three jobs: failure label, input to Parse, and suffix of the
// generated test. It must therefore match the engine's spelling exactly, be unique, and hold only
// characters googletest accepts in a test name.
struct Curve {
    EEase ease;
    std::string name;
    std::function<double(double)> reference;
};

const std::vector<Curve>& Curves() {
    // A function-local static is built on first call, so the table is ready when the suite is
    // instantiated during static initialization.
    static const std::vector<Curve> curves = {
        {EEase::Linear, "Linear", [](double t) { return t; }},
        {EEase::InSine, "InSine", [](double t) { return 1.0 - std::cos(t * PI / 2.0); }},
        {EEase::OutSine, "OutSine", [](double t) { return std::sin(t * PI / 2.0); }},
        {EEase::InOutSine, "InOutSine", [](double t) { return -(std::cos(PI * t) - 1.0) / 2.0; }},
        {EEase::InQuad, "InQuad", [](double t) { return t * t; }},
        {EEase::OutQuad, "OutQuad", [](double t) { return t * (2.0 - t); }},
        {EEase::InOutQuad, "InOutQuad",
         [](double t) { return t < 0.5 ? 2.0 * t * t : -1.0 + (4.0 - 2.0 * t) * t; }},
        {EEase::InCubic, "InCubic", [](double t) { return t * t * t; }},
        {EEase::OutCubic, "OutCubic", [](double t) { return (t - 1.0) * (t - 1.0) * (t - 1.0) + 1.0; }},
        {EEase::InOutCubic, "InOutCubic",
         [](double t) {
             return t < 0.5 ? 4.0 * t * t * t : (t - 1.0) * (2.0 * t - 2.0) * (2.0 * t - 2.0) + 1.0;
         }},
        {EEase::InBack, "InBack", [](double t) { return C3 * t * t * t - C1 * t * t; }},
        {EEase::OutBack, "OutBack",
         [](double t) { return 1.0 + C3 * std::pow(t - 1.0, 3.0) + C1 * std::pow(t - 1.0, 2.0); }},
        {EEase::InOutBack, "InOutBack",
         [](double t) {
             // The first half dips below zero: at t = 0.25 it gives 0.25 * (3.5949 * 0.5 - 2.5949)
             // / 2, about -0.0997.
             return t < 0.5
                        ? (std::pow(2.0 * t, 2.0) * ((C2 + 1.0) * 2.0 * t - C2)) / 2.0
                        : (std::pow(2.0 * t - 2.0, 2.0) * ((C2 + 1.0) * (t * 2.0 - 2.0) + C2) + 2.0) / 2.0;
         }},
    };
    return curves;
}

class EasingCurve : public ::testing::TestWithParam<Curve> {};

TEST_P(EasingCurve, MatchesTheStandardDefinitionAtQuarterPoints) {
    const Curve& curve = GetParam();
    // Quarters are exact in binary, so the cast to float changes nothing and both sides see the
    // same t. At 0.5 the in-out references take their second branch, which tests the join.
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        EXPECT_NEAR(Easing::Evaluate(curve.ease, static_cast<float>(t)), curve.reference(t), 1e-6)
            << curve.name << " at " << t;
    }
}

TEST_P(EasingCurve, ClampsProgressOutsideTheUnitRange) {
    const Curve& curve = GetParam();
    // The input has to be clamped: without it InQuad would give 0.25 at -0.5.
    EXPECT_NEAR(Easing::Evaluate(curve.ease, -0.5f), 0.0, 1e-6) << curve.name;
    EXPECT_NEAR(Easing::Evaluate(curve.ease, 1.5f), 1.0, 1e-6) << curve.name;
}

TEST_P(EasingCurve, ParsesItsOwnName) {
    const Curve& curve = GetParam();
    // An empty result compares unequal to any curve, so a name that fails to parse ends the test
    // here.
    ASSERT_EQ(Easing::Parse(curve.name), curve.ease);
    EXPECT_EQ(Easing::Name(curve.ease), curve.name);
}

INSTANTIATE_TEST_SUITE_P(Easing, EasingCurve, ::testing::ValuesIn(Curves()),
                         [](const ::testing::TestParamInfo<Curve>& p) { return p.param.name; });

TEST(Easing, BackCurvesOvershootAndUnknownNamesAreRejected) {
    // The overshoot is what the settings panel's in-out-back pop relies on.
    EXPECT_LT(Easing::Evaluate(EEase::InBack, 0.25f), 0.0f);
    EXPECT_GT(Easing::Evaluate(EEase::OutBack, 0.75f), 1.0f);
    // Parsing is case-sensitive: "InOutSine" is accepted, this spelling is not.
    EXPECT_FALSE(Easing::Parse("inoutsine").has_value());
    EXPECT_FALSE(Easing::Parse("").has_value());
}

} // namespace
