#pragma once
// LevelLanguage: the app's one language (common::AppLanguage) as the physics levels read it, to pick each
// text given in both languages (the levels' names come as {"zh", "en"} pairs with the level data).
#include <string>
#include <string_view>

namespace physicslevels {

class LevelLanguage {
public:
    /// True when the app's language is English.
    static bool IsEnglish();
    /// zh or en, following the app's language.
    static std::string Pick(std::string_view zh, std::string_view en);
};

} // namespace physicslevels
