#pragma once
// BottleStrings: the bottle game's texts in the app's language, from assets/bottle/strings.
#include <string>
#include <string_view>

namespace bottle {

class BottleStrings {
public:
    static std::string Tr(std::string_view key);
};

} // namespace bottle
