// LocalDateTime: the ISO 8601 local form of the save's LastDailyActivity.
#include "bottle/LocalDateTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace bottle_tests {
namespace {

using bottle::LocalDateTime;
using ::testing::HasSubstr;

// Two tables drive the date parser from both sides: texts it accepts, with the exact text written
// back, and texts it refuses, with a fragment of the reason. An accepted text goes through Parse,
// ToIso8601 and Parse again, so reading, writing and equality are checked against one another. A
// refused text must give an empty result and put its reason in the string passed as second
// argument.
TEST(LocalDateTime, ReadsTheSaveFormAndWritesItBackCanonically) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"2026-01-02T03:04:05.1234567+08:00", "2026-01-02T03:04:05.1234567+08:00"},
        {"2026-01-02T03:04:05.1200000+08:00", "2026-01-02T03:04:05.12+08:00"}, // trailing zeros dropped
        {"2026-01-02T03:04:05.5+08:00", "2026-01-02T03:04:05.5+08:00"},
        {"2026-01-02T03:04:05.0000000+08:00", "2026-01-02T03:04:05+08:00"}, // no fraction, no dot
        {"2026-01-02T03:04:05.0000001-03:30", "2026-01-02T03:04:05.0000001-03:30"},
        {"2024-02-29T23:59:59Z", "2024-02-29T23:59:59+00:00"},
        {"0001-01-01T00:00:00+14:00", "0001-01-01T00:00:00+14:00"},
        {"9999-12-31T23:59:59.9999999-14:00", "9999-12-31T23:59:59.9999999-14:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = LocalDateTime::Parse(c.text);
        // A fatal check, because the optional is dereferenced on the next line.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->ToIso8601(), c.written);
        // The written text can differ from the input, as when Z becomes +00:00, so a second
        // reading shows that the rewriting lost nothing. Both sides are optionals: a failed second
        // reading would be empty and therefore unequal.
        EXPECT_EQ(LocalDateTime::Parse(value->ToIso8601()), value);
    }
}

TEST(LocalDateTime, RefusesTextsThatAreNoDateWithTheReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "expected YYYY-MM-DDTHH:MM:SS"},
        {"2026-01-02 03:04:05+08:00", "expected YYYY-MM-DDTHH:MM:SS"},
        {"2026-1-02T03:04:05+08:00", "expected YYYY-MM-DDTHH:MM:SS"},
        {"2023-02-29T00:00:00+00:00", "no such date"},
        {"2026-13-01T00:00:00+00:00", "no such date"},
        {"2026-04-31T00:00:00+00:00", "no such date"},
        {"0000-01-01T00:00:00+00:00", "no such date"},
        {"2026-01-01T24:00:00+00:00", "no such date"},
        {"2026-01-01T00:00:60+00:00", "no such date"},
        {"2026-01-01T00:00:00.12345678+00:00", "seven digits"},
        {"2026-01-01T00:00:00.+00:00", "a dot without a fraction"},
        {"2026-01-01T00:00:00+15:00", "beyond 14 hours"},
        {"2026-01-01T00:00:00+08:60", "no such offset"},
        {"2026-01-01T00:00:00+0800", "expected an offset"},
        {"2026-01-01T00:00:00+08:00x", "unexpected text"},
        {"2026-01-01T00:00:00 ", "expected the end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared inside the loop so that a reason left by one row can't satisfy the next.
        std::string error;
        EXPECT_FALSE(LocalDateTime::Parse(c.text, &error).has_value());
        EXPECT_THAT(error, HasSubstr(c.reason));
    }
}

} // namespace
} // namespace bottle_tests
