/*
 * Formats whole numbers with thousands separators and parses typed or stored integers strictly,
 * with a lenient form that falls back to 0.
 */
#include "blockpuzzle/NumberText.h"

#include <charconv>
#include <cstdlib>

namespace blockpuzzle {

std::string NumberText::Grouped(long long value) {
    const bool negative = value < 0;
    // Work on the magnitude as unsigned so the most negative value has no overflow.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 has n = 7, so
        // commas come before i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

// A real 0 and junk look the same here; TryParse tells them apart.
int NumberText::ParseLenient(std::string_view text) {
    return TryParse(text).value_or(0);
}

std::optional<int> NumberText::TryParse(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars accepts a leading minus but not a plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12a" parses 12 but stops at the a, so the result
    // is none.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace blockpuzzle
