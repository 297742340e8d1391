/*
 * Converts between the system clock, ISO 8601 text and a calendar value that carries its own UTC
 * offset. Parse walks the text once with a shared position that the small readers advance, checks
 * the date and time before the fraction and offset, and leaves through Fail at the first mismatch.
 * Where the text has no offset, the machine's time zone supplies one, so the result then depends
 * on where it is read.
 */
#include "bottle/LocalDateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace bottle {

namespace {

bool IsLeapYear(std::int32_t year) {
    // Century years need the 400 rule: 1900 is not a leap year, 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
    static constexpr std::int32_t DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, as it indexes the table directly.
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// The local offset from UTC in minutes at the given moment (daylight saving included).
std::int32_t LocalOffsetMinutes(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return static_cast<std::int32_t>(local.tm_gmtoff / 60);
}

// Reads exactly `count` decimal digits at `pos`, advancing it; false when a character is not a digit.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, std::int32_t& out) {
    // pos never exceeds the text's size, so this unsigned subtraction cannot wrap.
    if (text.size() - pos < count) {
        return false;
    }
    std::int32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    // Position and output change only once all digits have passed; a failed read leaves both as
    // they were.
    pos += count;
    out = value;
    return true;
}

// Consumes the character only on a match, so it serves both for required separators and for
// testing optional parts.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

std::optional<LocalDateTime> Fail(std::string* error, std::string_view text, std::string_view why) {
    if (error != nullptr) {
        // Quote at most a short head of the text: it may be anything.
        const std::string_view head = text.substr(0, 40);
        *error = fmt::format("\"{}{}\" is not a date and time: {}", head,
                             text.size() > head.size() ? "..." : "", why);
    }
    return std::nullopt;
}

} // namespace

LocalDateTime LocalDateTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch());
    auto seconds = duration_cast<std::chrono::seconds>(sinceEpoch);
    auto rest = sinceEpoch - seconds;
    // duration_cast truncates toward zero: 0.3 s before the epoch gives 0 s and -0.3 s, which
    // becomes -1 s and +0.7 s here.
    if (rest.count() < 0) { // before 1970: keep the fraction positive
        seconds -= std::chrono::seconds(1);
        rest += std::chrono::seconds(1);
    }
    const std::time_t when = static_cast<std::time_t>(seconds.count());
    std::tm local{};
    localtime_r(&when, &local);

    LocalDateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec > 59 ? 59 : local.tm_sec; // a leap second is shown as :59
    result.ticks = static_cast<std::int32_t>(rest.count() / 100);
    result.offsetMinutes = static_cast<std::int32_t>(local.tm_gmtoff / 60);
    return result;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text, std::string* error) {
    LocalDateTime v;
    std::size_t pos = 0;
    if (!ReadDigits(text, pos, 4, v.year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, v.month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, v.day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, v.hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, v.minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, v.second)) {
        return Fail(error, text, "expected YYYY-MM-DDTHH:MM:SS");
    }
    // The month range is tested before DaysInMonth, which relies on it. Hour, minute and second
    // need no lower bound because ReadDigits accepts no sign.
    if (v.year < 1 || v.month < 1 || v.month > 12 || v.day < 1 || v.day > DaysInMonth(v.year, v.month) ||
        v.hour > 23 || v.minute > 59 || v.second > 59) {
        return Fail(error, text, "no such date or time");
    }
    if (Expect(text, pos, '.')) {
        std::size_t digits = 0;
        std::int32_t ticks = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // The cap keeps ticks below one second and well inside 32 bits.
            if (++digits > 7) {
                return Fail(error, text, "more than seven digits of fraction");
            }
            ticks = ticks * 10 + (text[pos] - '0');
            ++pos;
        }
        if (digits == 0) {
            return Fail(error, text, "a dot without a fraction");
        }
        // Scales a short fraction to 100 ns units: ".5" reads as 5 and becomes 5000000.
        for (; digits < 7; ++digits) {
            ticks *= 10;
        }
        v.ticks = ticks;
    }
    if (pos == text.size()) {
        // No offset: the text was written as local time of this machine.
        std::tm local{};
        local.tm_year = v.year - 1900;
        local.tm_mon = v.month - 1;
        local.tm_mday = v.day;
        local.tm_hour = v.hour;
        local.tm_min = v.minute;
        local.tm_sec = v.second;
        // A negative value makes mktime work out whether daylight saving applies on that date.
        local.tm_isdst = -1;
        const std::time_t when = std::mktime(&local);
        v.offsetMinutes = when == static_cast<std::time_t>(-1) ? 0 : LocalOffsetMinutes(when);
        return v;
    }
    if (Expect(text, pos, 'Z')) {
        v.offsetMinutes = 0;
    } else {
        const char sign = pos < text.size() ? text[pos] : '\0';
        if (sign != '+' && sign != '-') {
            return Fail(error, text, "expected the end, Z or an offset such as +08:00");
        }
        ++pos;
        std::int32_t hours = 0;
        std::int32_t minutes = 0;
        if (!ReadDigits(text, pos, 2, hours) || !Expect(text, pos, ':') ||
            !ReadDigits(text, pos, 2, minutes)) {
            return Fail(error, text, "expected an offset such as +08:00");
        }
        if (minutes > 59) {
            return Fail(error, text, "no such offset");
        }
        // Two digits allow hours up to 99, so the total is limited here: 14:00 gives 840 and
        // passes, 14:01 gives 841 and fails.
        if (hours * 60 + minutes > 14 * 60) {
            return Fail(error, text, "an offset beyond 14 hours");
        }
        // The sign covers hours and minutes together: -03:30 becomes -210.
        v.offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
    }
    if (pos != text.size()) {
        return Fail(error, text, "unexpected text after the offset");
    }
    return v;
}

std::string LocalDateTime::ToIso8601() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
    if (ticks != 0) {
        // Padding to seven digits keeps the leading zeros that carry the scale: 500 becomes
        // "0000500", then "00005". A nonzero value ensures that a digit remains after trimming.
        std::string fraction = fmt::format("{:07}", ticks);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += '.';
        text += fraction;
    }
    // Splitting the absolute value keeps the minus out of both fields, and -30 still prints as
    // "-00:30", where a sign taken from the hours would be lost.
    const std::int32_t offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

} // namespace bottle
