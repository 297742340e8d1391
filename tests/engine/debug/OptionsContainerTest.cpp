/*
 * Tests OptionsContainer, which reaches the values it offers only through the getters, setters and
 * actions handed to it. The parameterised test writes one value by name and looks at what the
 * setter received, which shows conversion and clamping from the outside. The other tests cover how
 * entries are grouped by category and how unknown names are answered. Each test builds its own
 * container, so nothing carries over.
 */
#include "engine/debug/OptionsContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::EOptionKind;
using engine::OptionsContainer;
using engine::OptionValue;

// One row: the value offered to Set and the value the setter must receive. The input may be of
// another type than the kind, as in FloatFromInt.
struct NormaliseCase {
    const char* name;
    EOptionKind kind;
    OptionValue input;
    OptionValue expected;
};

class OptionsNormalise : public ::testing::TestWithParam<NormaliseCase> {};

// A float property spans 0.5 - 1.5, an int property 1 - 5: what the console reports lands in range and kind.
TEST_P(OptionsNormalise, SetConvertsToTheKindAndClampsIntoTheRange) {
    const NormaliseCase& c = GetParam();
    OptionsContainer options;
    // Each setter stores its own parameter type here, float, int or bool, so the value compared
    // below has the type the setter was called with.
    OptionValue written;
    options.AddFloat(
        "F", "Cat", "Float", 0.5f, 1.5f, [] { return 1.0f; }, [&](float v) { written = v; });
    options.AddInt(
        "I", "Cat", "Int", 1, 5, [] { return 2; }, [&](int v) { written = v; });
    options.AddBool(
        "B", "Cat", "Bool", [] { return false; }, [&](bool v) { written = v; });
    const char* name = c.kind == EOptionKind::Float ? "F" : c.kind == EOptionKind::Int ? "I" : "B";
    // Set reports that the name is known, not that the value was in range: 9.0f for F is accepted
    // and reaches the setter as 1.5f.
    ASSERT_TRUE(options.Set(name, c.input));
    EXPECT_EQ(written, c.expected);
}

// NaN compares false with everything, so a plain clamp would pass it through; it must land on the
// lower bound 0.5 instead. Ints are rounded rather than cut off, so 2.6 becomes 3, and for a bool
// zero is false and 1 is true.
INSTANTIATE_TEST_SUITE_P(Cases, OptionsNormalise,
                         ::testing::Values(NormaliseCase{"FloatInside", EOptionKind::Float, 0.75f, 0.75f},
                                           NormaliseCase{"FloatBelow", EOptionKind::Float, 0.1f, 0.5f},
                                           NormaliseCase{"FloatAbove", EOptionKind::Float, 9.0f, 1.5f},
                                           NormaliseCase{"FloatNaN", EOptionKind::Float,
                                                         std::numeric_limits<float>::quiet_NaN(), 0.5f},
                                           NormaliseCase{"FloatFromInt", EOptionKind::Float, 1, 1.0f},
                                           NormaliseCase{"IntRounds", EOptionKind::Int, 2.6f, 3},
                                           NormaliseCase{"IntBelow", EOptionKind::Int, 0, 1},
                                           NormaliseCase{"IntAbove", EOptionKind::Int, 6, 5},
                                           NormaliseCase{"BoolFromInt", EOptionKind::Bool, 1, true},
                                           NormaliseCase{"BoolFromZero", EOptionKind::Bool, 0.0f, false}),
                         [](const ::testing::TestParamInfo<NormaliseCase>& p) {
                             // GoogleTest builds the test name from this, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(p.param.name);
                         });

TEST(OptionsContainer, GroupsFollowTheFirstEntryOfEachCategoryAndKeepEntryOrder) {
    OptionsContainer options;
    auto noFloat = [] { return 0.0f; };
    options.AddFloat("A", "First", "A", 0, 1, noFloat, [](float) {});
    options.AddAction("Go", "Utilities", "Go", [] {});
    options.AddFloat("B", "Second", "B", 0, 1, noFloat, [](float) {});
    options.AddFloat("C", "First", "C", 0, 1, noFloat, [](float) {});
    options.AddAction("Stop", "First", "Stop", [] {});

    const auto groups = options.Groups();
    ASSERT_EQ(groups.size(), 3u);
    // Properties are walked first, so "Second" (a property) precedes "Utilities" (only an action).
    EXPECT_EQ(groups[0].category, "First");
    EXPECT_EQ(groups[1].category, "Second");
    EXPECT_EQ(groups[2].category, "Utilities");
    // C joins the group that A opened, although Go and B were added in between.
    ASSERT_EQ(groups[0].properties.size(), 2u);
    EXPECT_EQ(groups[0].properties[0]->name, "A");
    EXPECT_EQ(groups[0].properties[1]->name, "C");
    ASSERT_EQ(groups[0].actions.size(), 1u);
    // Stop was added last, yet it opens no new group because its category is already there.
    EXPECT_EQ(groups[0].actions[0]->name, "Stop");
}

TEST(OptionsContainer, UnknownNamesAreRefusedAndKnownActionsRunOnce) {
    OptionsContainer options;
    int runs = 0;
    options.AddAction("Go", "Utilities", "Go", [&] { ++runs; });
    EXPECT_FALSE(options.Set("Missing", 1.0f));
    EXPECT_FALSE(options.Get("Missing").has_value());
    EXPECT_FALSE(options.Invoke("Missing"));
    EXPECT_TRUE(options.Invoke("Go"));
    // The refused call with the unknown name must not have run Go, so the count is exactly 1.
    EXPECT_EQ(runs, 1);
}

} // namespace
