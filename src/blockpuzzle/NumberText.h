#pragma once
// NumberText: the number forms the puzzle shows and reads back.
#include <optional>
#include <string>
#include <string_view>

namespace blockpuzzle {

class NumberText {
public:
    /// Digits grouped by thousands with "," and no decimals ("0" for 0): the one form of every score and
    /// coin count the puzzle shows.
    static std::string Grouped(long long value);
    /// The integer in text, surrounding spaces allowed; 0 for anything else (empty, junk, out of range).
    static int ParseLenient(std::string_view text);
    /// The integer in text (surrounding spaces allowed), or none when text is not exactly one integer.
    static std::optional<int> TryParse(std::string_view text);
};

} // namespace blockpuzzle
