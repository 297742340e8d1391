// MainMenuUI's sections: life cycle, buttons, refreshes.
#include "bottle/ui/MainMenuUI.h"

#include "bottle/BottleGameManager.h"
#include "bottle/BottlesSettings.h"
#include "bottle/Constants.h"
#include "bottle/GameData.h"
#include "bottle/ui/SettingsPanel.h"
#include "bottle/ui/UIManager.h"
#include "bottle/ui/Vibration.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bottle {

namespace {
// Exactly one of the two drawings ends up active when both are set. Each reference is checked on
// its own, so an icon with a single drawing still switches that one.
void ShowDrawing(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off,
                 bool isOn) {
    if (engine::GameObject* o = on.Get()) {
        o->SetActive(isOn);
    }
    if (engine::GameObject* o = off.Get()) {
        o->SetActive(!isOn);
    }
}
} // namespace

// ---- life cycle ----------------------------------------------------------------------------------------

MainMenuUI::MainMenuUI() {
    // The names are the keys by which the handlers are found, so a renamed one must be changed
    // wherever it is used.
    AddHandler("OnPlayClick", [this] { OnPlayClick(); });
    AddHandler("OnShopBtnClick", [this] { OnShopBtnClick(); });
    AddHandler("OnSettingsBtnClick", [this] { OnSettingsBtnClick(); });
    AddHandler("OnSoundBtnClick", [this] { OnSoundBtnClick(); });
    AddHandler("OnVibroBtnClick", [this] { OnVibroBtnClick(); });
    AddHandler("OnVipModeBtnClick", [this] { OnVipModeBtnClick(); });
}

void MainMenuUI::OnAwake() {
    // The amount passed with the event is ignored; OnGemsChanged reads the balance from GameData,
    // so the event and OnShowBegin share one path.
    GameData::Instance().OnChangeGems.Subscribe(this, [this](int) { OnGemsChanged(); });
    const UIManager* manager = UIManager::Instance();
    if (engine::RectTransform* top = topPanelRectTr.Get();
        top != nullptr && manager != nullptr && manager->IsNarrowScreen()) {
        // Only y is replaced; the bar keeps the x it was laid out with. Without a UI manager the
        // screen width is unknown and the bar stays where it is.
        top->SetAnchoredPosition({top->anchoredPosition().x, NARROW_TOP_Y});
    }
}

void MainMenuUI::OnStart() {
    // Heard and left alone: the menu shows nothing that depends on the advertisements or the VIP state.
    GameData::Instance().OnDisableAds.Subscribe(this, [] {});
    GameData::Instance().OnChangeVip.Subscribe(this, [](bool) {});
}

// Everything is read afresh from GameData here, because the sound and vibration icons are
// otherwise redrawn only by their own buttons. A change made elsewhere shows up the next time the
// menu opens.
void MainMenuUI::OnShowBegin() {
    if (SettingsPanel* panel = settingsPanel.Get()) {
        panel->ForceHide();
    }
    RefreshSoundIcon();
    RefreshVibroIcon();
    OnGemsChanged();
}

// ---- buttons -------------------------------------------------------------------------------------------

void MainMenuUI::Update() {
    // The IsShown test keeps the back key from leaving the scene while another screen is in front
    // and the menu is hidden.
    if (IsShown() && engine::Input::GetBackDown()) {
        OnSettingsBtnClick();
    }
}

void MainMenuUI::OnPlayClick() {
    if (BottleGameManager* manager = BottleGameManager::Instance()) {
        manager->StartGame();
    }
}

void MainMenuUI::OnShopBtnClick() {
    engine::Log::Info("[MainMenuUI::OnShopBtnClick]");
    UIManager::ShowScreen(EScreenType::ShopScreen);
}

void MainMenuUI::OnSettingsBtnClick() {
    // The load happens at the end of the frame; the line still belongs to this click.
    engine::SceneManager::LoadScene(0);
    engine::Log::Info("[MainMenuUI::OnSettingsBtnClick]");
}

void MainMenuUI::OnSoundBtnClick() {
    engine::Log::Info("[MainMenuUI::OnSoundBtnClick]");
    GameData& data = GameData::Instance();
    // The switch is flipped and saved before the icon is redrawn, since RefreshSoundIcon reads the
    // state back from GameData instead of being told it.
    data.SetSoundIsOn(!data.SoundIsOn());
    data.Save();
    RefreshSoundIcon();
}

void MainMenuUI::OnVibroBtnClick() {
    engine::Log::Info("[MainMenuUI::OnVibroBtnClick]");
    GameData& data = GameData::Instance();
    data.vibroIsOn = !data.vibroIsOn;
    data.Save();
    RefreshVibroIcon();
    // Switched on: one pulse, so the player feels what was switched.
    Vibration::Pulse();
}

// Flips and saves the mode without a redraw: none of the menu's refreshes reads VipModeEnabled.
void MainMenuUI::OnVipModeBtnClick() {
    GameData& data = GameData::Instance();
    data.SetVipModeEnabled(!data.VipModeEnabled());
    data.Save();
}

// ---- refreshes -----------------------------------------------------------------------------------------

const BottlesSettings& MainMenuUI::Catalogue() const {
    // The pointer is borrowed, so a catalogue set here has to outlive the menu's use of it.
    return bottlesSettings != nullptr ? *bottlesSettings : BottlesSettings::Default();
}

bool MainMenuUI::ShopMarkerShown(const GameData& data, const BottlesSettings& catalogue) {
    // A balance equal to the price already counts as enough. Once every gem bottle is unlocked,
    // gems no longer raise the marker, but a waiting VIP page does so even with a balance of 0.
    return (data.Gems >= Constants::SHP_MONEY_FOR_RANDOM_UNLOCK &&
            !catalogue.IsAllBottleForMoneyUnlocked(data)) ||
           data.IsNeedShowShopVip;
}

// The marker is updated along with the label because its rule depends on the balance; changing one
// without the other would let them disagree.
void MainMenuUI::OnGemsChanged() {
    if (engine::Text* label = diamondsValueText.Get()) {
        label->SetText(std::to_string(GameData::Instance().Gems));
    }
    UpdateShopMarker();
}

// Can be called at any time: it works out the marker from the current player record and keeps no
// state of its own.
void MainMenuUI::UpdateShopMarker() {
    if (engine::GameObject* marker = enoughMoneyIconRoot.Get()) {
        marker->SetActive(ShopMarkerShown(GameData::Instance(), Catalogue()));
    }
}

void MainMenuUI::RefreshSoundIcon() {
    ShowDrawing(soundOnSprite, soundOffSprite, GameData::Instance().SoundIsOn());
}

void MainMenuUI::RefreshVibroIcon() {
    ShowDrawing(vibroOnSprite, vibroOffSprite, GameData::Instance().vibroIsOn);
}

} // namespace bottle
