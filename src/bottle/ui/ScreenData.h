#pragma once
// ScreenData: one entry of the screens settings: a screen type and the template its screen is built from.
#include "bottle/ui/EScreenType.h"

#include <string>

namespace bottle {

struct ScreenData {
    EScreenType screenType = EScreenType::MainMenuScreen;
    /// The template's resource path ("bottle/ui/MainMenuScreen"); its root carries a WindowUI. Empty: none.
    std::string screenPrefab;
};

} // namespace bottle
