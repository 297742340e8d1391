// JsonNesting: the one-pass depth check that stands in front of the JSON readers of outside text.
#include "engine/data/JsonNesting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::JsonNesting;

TEST(JsonNesting, FindsTheFirstBracketThatOpensOneLevelTooMany) {
    struct Case {
        const char* name;
        std::string text;
        // The offset of the first bracket that opens a fourth level, or nothing if none does. In
        // {"a":[{"b":[1]}]} the openers sit at 0, 5, 6 and 11, so 11 is reported.
        std::optional<std::size_t> tooDeep; // with a limit of 3
    };
    // Closers at depth zero must not push the depth below it: in ]]]]][[[[ the openers at 5 to 8
    // count as levels 1 to 4, which gives 8.
    const Case cases[] = {
        {"a scalar", "42", std::nullopt},
        {"exactly the limit", R"({"a":[{"b":1}]})", std::nullopt},
        {"one level more", R"({"a":[{"b":[1]}]})", 11},
        {"siblings do not add up", "[[[]],[[]],[[]]]", std::nullopt},
        {"brackets inside strings do not count", R"(["[[[[{{{{", "x"])", std::nullopt},
        {"an escaped quote does not end the string", R"(["\"[[[[", 1])", std::nullopt},
        {"an escaped backslash does end it", R"(["\\", [[[1]]]])", 9},
        {"unbalanced closers are no credit", "]]]]][[[[", 8},
        {"a string never closed", R"(["[[[[)", std::nullopt},
        {"deep, then shallow again", "[[[]]][[[[]]]]", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonNesting::FirstTooDeep(c.text, 3), c.tooDeep);
    }
}

TEST(JsonNesting, HandlesHostileDepthWithoutRecursion) {
    const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    // Offsets 0 to 15 open levels 1 to 16, so 16 holds the first bracket past the limit.
    EXPECT_EQ(JsonNesting::FirstTooDeep(deep, 16), 16u);
    EXPECT_EQ(JsonNesting::FirstTooDeep(deep, 1'000'000), std::nullopt);
}

} // namespace
