#pragma once
// MainMenuUI: the bottle game's main menu: play, the shop (with its marker when a random bottle can be
// bought or the VIP page waits), the sound and vibration switches in the settings panel, the VIP-mode
// switch, the gem balance, and the way back to the hub.
#include "bottle/ui/WindowUI.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace bottle {

class BottlesSettings;
class GameData;
class SettingsPanel;

class MainMenuUI : public WindowUI {
public:
    /// The top bar's anchored y on a narrow screen.
    static constexpr float NARROW_TOP_Y = -160.0f;

    MainMenuUI();

    engine::Ref<engine::RectTransform> topPanelRectTr;
    engine::Ref<engine::Text> diamondsValueText;
    engine::Ref<SettingsPanel> settingsPanel;
    /// The catalogue the shop marker asks; the game's own when none is set.
    const BottlesSettings* bottlesSettings = nullptr;
    engine::Ref<engine::GameObject> enoughMoneyIconRoot;
    /// Each icon shows one of its two drawings: the on one while the switch is on.
    engine::Ref<engine::GameObject> soundIcon;
    engine::Ref<engine::GameObject> soundOnSprite;
    engine::Ref<engine::GameObject> soundOffSprite;
    engine::Ref<engine::GameObject> vibroIcon;
    engine::Ref<engine::GameObject> vibroOnSprite;
    engine::Ref<engine::GameObject> vibroOffSprite;

    /// The shop marker's rule: a random bottle is affordable while a gem bottle is locked, or the shop's
    /// VIP page waits.
    static bool ShopMarkerShown(const GameData& data, const BottlesSettings& catalogue);

    void OnPlayClick();
    void OnShopBtnClick();
    void OnSettingsBtnClick();
    void OnSoundBtnClick();
    void OnVibroBtnClick();
    void OnVipModeBtnClick();

    /// The back key while the menu is shown: the way back to the hub, as the home button.
    void Update() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    /// Collapses the settings panel and refreshes the icons, the balance and the marker (no showBegin).
    void OnShowBegin() override;

private:
    void OnGemsChanged();
    void UpdateShopMarker();
    void RefreshSoundIcon();
    void RefreshVibroIcon();
    const BottlesSettings& Catalogue() const;
};

} // namespace bottle
