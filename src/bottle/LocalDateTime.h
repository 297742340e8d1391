#pragma once
// LocalDateTime: a calendar date and wall-clock time with the UTC offset it was taken in, to a tenth of a
// microsecond. It is the player record's `LastDailyActivity`, written as ISO 8601 local time:
// "2026-12-23T12:34:56.1234567+08:00", the fraction without trailing zeros (and without the dot when it is
// zero), the offset always as ±HH:MM.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bottle {

struct LocalDateTime {
    /// Ticks of 100 ns in one second: the fraction has at most seven digits.
    static constexpr std::int32_t TICKS_PER_SECOND = 10'000'000;

    /// Calendar fields as read on a wall clock at `offsetMinutes` from UTC. Invariant (kept by Now and
    /// Parse): a real date from year 1 to 9999, hour 0-23, minute and second 0-59, ticks below one second.
    std::int32_t year = 1;
    std::int32_t month = 1;
    std::int32_t day = 1;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t ticks = 0;
    /// East of UTC is positive (+08:00 is 480); at most 14 hours either way.
    std::int32_t offsetMinutes = 0;

    /// The local time and local UTC offset of this moment.
    static LocalDateTime Now();

    /// Reads "YYYY-MM-DDTHH:MM:SS" with an optional fraction of 1 to 7 digits and an optional offset
    /// ("Z" or ±HH:MM; without one, the local offset at that date is taken). Returns none, with the reason in
    /// `error` when given, for any other text or an impossible date.
    static std::optional<LocalDateTime> Parse(std::string_view text, std::string* error = nullptr);

    /// The ISO 8601 text described above; Parse(ToIso8601()) gives back an equal value.
    std::string ToIso8601() const;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

} // namespace bottle
