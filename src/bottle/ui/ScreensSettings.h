#pragma once
// ScreensSettings: where the screen manager finds its templates. A JSON text asset:
//
//   {"hudPrefab": "bottle/ui/GamePlayHUD",
//    "screensPrefabs": [{"screenType": "MainMenuScreen", "screenPrefab": "bottle/ui/MainMenuScreen"}, ...]}
//
// screenType is a name of EScreenType or its number. Entries are looked up by type, the first one with a
// template wins.
#include "bottle/ui/ScreenData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bottle {

class ScreensSettings {
public:
    /// The game's settings asset.
    static constexpr const char* DEFAULT_PATH = "bottle/ui/ScreensSettings";

    /// The play HUD's template; empty: no HUD.
    std::string hudPrefab;
    std::vector<ScreenData> screensPrefabs;

    /// The first entry of that type with a template, or nullptr.
    const ScreenData* Find(EScreenType type) const;

    /// Reads the settings from JSON text; `where` names it in the message. None, with a message in error
    /// (what and where), when the text is not such settings.
    static std::optional<ScreensSettings> Parse(std::string_view text, const std::string& where,
                                                std::string* error);
    /// Reads the text asset at path; none with a message when it is missing or malformed.
    static std::optional<ScreensSettings> Load(std::string_view path, std::string* error);
};

} // namespace bottle
