#pragma once
// HubStrings: the texts of the hub and of the stand-in screens of the games not built yet, in the app's
// language (common::AppLanguage, chosen in the block puzzle), from "hub/strings" (common::StringTable's
// form). Screens take their texts when they are built: the hub is built again on every visit.
#include <string>
#include <string_view>

namespace hub {

class HubStrings {
public:
    /// The text of key in the app's language; see common::StringTable::Tr for the fallbacks.
    static std::string Tr(std::string_view key);
    /// Forgets the texts read so far (after assets changed, tests).
    static void Reload();
};

} // namespace hub
