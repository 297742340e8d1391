#pragma once
// UTF-8 decoding for text layout. Malformed bytes decode to U+FFFD, one per bad byte, so any input lays out.
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    /// The code points of the text.
    static std::u32string Decode(std::string_view text);
    static constexpr char32_t REPLACEMENT = 0xFFFD;
};

} // namespace engine
