#pragma once
// The small windows' controls: Settings and the options buttons of the main window (the shop's are in
// Shop.h, the language window's in SelectLanguage.h).
#include "blockpuzzle/Shop.h"

#include "engine/core/Component.h"

namespace blockpuzzle {

/// The settings window: close, language (replaces this window by the language choice), rate.
class Settings : public engine::Component {
public:
    void OnCloseButtonPressed();
    void OnLanguageButtonPressed();
    void OnRateButtonPressed();
};

/// The options buttons: settings, shop, language; messages, share and rate only play the click.
class OptionPanel : public engine::Component {
public:
    void OnSettingsButtonPressed();
    void OnShopButtonPressed();
    void OnLanguageButtonPressed();
    void OnMessagesButtonPressed();
    void OnShareButtonPressed();
    void OnRateButtonPressed();
};

} // namespace blockpuzzle
