#pragma once
// EScreenType: the bottle game's screens, by the numbers the settings asset and the templates use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bottle {

enum class EScreenType : std::int32_t {
    MainMenuScreen = 0,
    GameOverScreen = 1,
    /// The play HUD's type; the HUD itself comes from ScreensSettings::hudPrefab, never from the list.
    GamePlayHUD = 2,
    GdprScreen = 3,
    SecondChanceScreen = 4,
    ShopScreen = 5,
    VipReminderScreen = 6,
    WaitingScreen = 7,
};

/// Every screen type with its name, in value order (the names the templates and the settings use).
const std::vector<std::pair<std::string, EScreenType>>& ScreenTypeNames();
/// The type's name ("MainMenuScreen"), or its number for a value outside the list.
std::string ToString(EScreenType type);
/// The type of that name, or none.
std::optional<EScreenType> ParseScreenType(std::string_view name);

} // namespace bottle
