#pragma once
// LevelLanguage: the app's one language as the physics levels read it: the choice stored under
// "puzzLanguage" ("en" is English, anything else or nothing is Chinese), and the scene's own texts in both.
#include <string>
#include <string_view>

namespace physicslevels {

class LevelLanguage {
public:
    /// True when the app's language is English.
    static bool IsEnglish();
    /// zh or en, following the app's language.
    static std::string Pick(std::string_view zh, std::string_view en);
    /// The stored choice's key in the preferences.
    static constexpr const char* KEY = "puzzLanguage";
};

} // namespace physicslevels
