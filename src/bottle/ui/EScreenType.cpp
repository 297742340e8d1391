/*
 * Converts screen types to names and back through one shared table, which both lookups scan from
 * the front. A new screen therefore needs just its entry there.
 */
#include "bottle/ui/EScreenType.h"

namespace bottle {

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<std::pair<std::string, EScreenType>>& ScreenTypeNames() {
    static const std::vector<std::pair<std::string, EScreenType>> names = {
        {"MainMenuScreen", EScreenType::MainMenuScreen},
        {"GameOverScreen", EScreenType::GameOverScreen},
        {"GamePlayHUD", EScreenType::GamePlayHUD},
        {"GdprScreen", EScreenType::GdprScreen},
        {"SecondChanceScreen", EScreenType::SecondChanceScreen},
        {"ShopScreen", EScreenType::ShopScreen},
        {"VipReminderScreen", EScreenType::VipReminderScreen},
        {"WaitingScreen", EScreenType::WaitingScreen},
    };
    return names;
}

std::string ToString(EScreenType type) {
    for (const auto& [name, value] : ScreenTypeNames()) {
        if (value == type) {
            return name;
        }
    }
    // A value outside the table, say 42, becomes "42", which ParseScreenType does not turn back.
    return std::to_string(static_cast<std::int32_t>(type));
}

// The match is exact, including case.
std::optional<EScreenType> ParseScreenType(std::string_view name) {
    for (const auto& [n, value] : ScreenTypeNames()) {
        if (n == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace bottle
