/*
 * Connects the shop's buttons and tiles to the player's record in GameData. Each show refills the
 * list from the catalogue, then sets the random-unlock button and the preview to match the record.
 * A tap or a finished video changes the record first, and only then are the affected tiles, the
 * button or the preview refreshed from it. Callbacks that can outlive the screen hold an
 * engine::Ref and check it before touching the shop.
 */
#include "bottle/ui/ShopScreen.h"

#include "bottle/BottlesSettings.h"
#include "bottle/Constants.h"
#include "bottle/GameData.h"
#include "bottle/ui/BottleIcon.h"
#include "bottle/ui/DynamicBuyItemsListPanel.h"
#include "bottle/ui/FlyingsGems.h"
#include "bottle/ui/ShopModels.h"

#include "channel/ADManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace bottle {

ShopScreen::ShopScreen() {
    // Handlers are found by these strings, so they must stay equal to the method names written in
    // the prefabs' click lists.
    AddHandler("OnGiftAdsBtnClick", [this] { OnGiftAdsBtnClick(); });
    AddHandler("OnUnlockRandomBtnClick", [this] { OnUnlockRandomBtnClick(); });
    AddHandler("OnCloseBtnClick", [this] { OnCloseBtnClick(); });
}

const BottlesSettings& ShopScreen::Catalogue() const {
    return bottlesSettings != nullptr ? *bottlesSettings : BottlesSettings::Default();
}

void ShopScreen::OnAwake() {
    GameData::Instance().OnChangeGems.Subscribe(this, [this](int balance) { OnGemsChanged(balance); });
}

void ShopScreen::OnStart() {
    if (DynamicBuyItemsListPanel* panel = dynamicBuyItemsListPanel.Get()) {
        // The panel keeps this callback, so it captures a Ref and not a bare this; once the shop
        // is gone, Get() gives null and the scroll is ignored.
        const engine::Ref<ShopScreen> self = this;
        panel->onScrolled = [self](EBottleGroupType group) {
            if (ShopScreen* shop = self.Get()) {
                shop->OnScrolled(group);
            }
        };
    }
}

void ShopScreen::OnShowBegin() {
    if (FlyingsGems* gems = flyingGems.Get()) {
        gems->Hide();
    }
    // The balance event reports only changes, so the label is filled from the current balance on
    // each show.
    OnGemsChanged(GameData::Instance().Gems);
    FillList();
    // Needed again although OnGemsChanged has just done it: that check asked the panel before
    // FillList had refilled its pages.
    UpdateUnlockRandomButton();
    RebuildPreview();
}

void ShopScreen::FillList() {
    DynamicBuyItemsListPanel* panel = dynamicBuyItemsListPanel.Get();
    if (panel == nullptr) {
        return;
    }
    const BottlesSettings& catalogue = Catalogue();
    panel->UpdateList(catalogue.BottlesOfGroup(EBottleGroupType::ForCurrency),
                      catalogue.BottlesOfGroup(EBottleGroupType::ForAds), catalogue.premiumBottleList);
    const engine::Ref<ShopScreen> self = this;
    // Assigned, not added, so showing the shop repeatedly still leaves one answer per tap.
    panel->onBottleClick = [self](const BottleData& data) {
        if (ShopScreen* shop = self.Get()) {
            shop->OnBottleClick(data);
        }
    };
}

void ShopScreen::OnGemsChanged(int balance) {
    if (engine::Text* label = diamondsValueText.Get()) {
        label->SetText(std::to_string(balance));
    }
    UpdateUnlockRandomButton();
}

void ShopScreen::OnScrolled(EBottleGroupType group) {
    engine::Button* button = unlockRandomButton.Get();
    if (button == nullptr) {
        return;
    }
    // The random unlock sells only bottles for gems, so its button is hidden on the ads and
    // premium pages and brought up to date when the gem page returns.
    button->gameObject().SetActive(group == EBottleGroupType::ForCurrency);
    if (group == EBottleGroupType::ForCurrency) {
        UpdateUnlockRandomButton();
    }
}

void ShopScreen::UpdateUnlockRandomButton() {
    const DynamicBuyItemsListPanel* panel = dynamicBuyItemsListPanel.Get();
    // Both conditions must hold: a balance of at least the price, where the exact price is enough,
    // and a bottle the panel can offer. Without a panel the button stays disabled.
    const bool enabled = GameData::Instance().Gems >= Constants::SHP_MONEY_FOR_RANDOM_UNLOCK &&
                         panel != nullptr && panel->CanGetRandomBottleForUnlock();
    if (engine::Button* button = unlockRandomButton.Get()) {
        button->SetInteractable(enabled);
    }
    if (engine::GameObject* overlay = unlockRandomButtonDisable.Get()) {
        overlay->SetActive(!enabled);
    }
}

void ShopScreen::OnUnlockRandomBtnClick() {
    DynamicBuyItemsListPanel* panel = dynamicBuyItemsListPanel.Get();
    // Checked again on the click itself, so no gems are taken when there is nothing left to
    // unlock.
    if (panel == nullptr || !panel->CanGetRandomBottleForUnlock()) {
        return;
    }
    const EBottleType bottle = panel->GetRandomBottleForUnlock();
    GameData& data = GameData::Instance();
    // The gems are taken first: a bottle is never given for a balance that cannot pay for it.
    if (!data.DeductGems(Constants::SHP_MONEY_FOR_RANDOM_UNLOCK)) {
        return;
    }
    data.SetIsUnlockedBottle(bottle, true);
    data.Save();
    panel->UpdateBottle(bottle);
    UpdateUnlockRandomButton(); // the gem change ran before the bottle was owned
}

void ShopScreen::OnGiftAdsBtnClick() {
    const engine::Ref<ShopScreen> self = this;
    // The action runs later, when the shop may be gone. The gems are added to GameData before the
    // shop is looked at; the shop is needed only for the flying gems.
    channel::ADManager::Instance().SetAction([self] {
        GameData::Instance().AddGems(GIFT_GEMS);
        ShopScreen* shop = self.Get();
        if (FlyingsGems* gems = shop != nullptr ? shop->flyingGems.Get() : nullptr) {
            gems->Show();
            // The delayed call looks up the shop and the gems afresh, because either may disappear
            // during the 1.5 seconds.
            shop->Invoke("HideFlyingGemsLabel", GIFT_LABEL_SECONDS, [self] {
                ShopScreen* later = self.Get();
                if (FlyingsGems* flown = later != nullptr ? later->flyingGems.Get() : nullptr) {
                    flown->Hide();
                }
            });
        }
    });
}

void ShopScreen::OnCloseBtnClick() {
    GoBack();
}

void ShopScreen::OnBottleClick(const BottleData& data) {
    GameData& record = GameData::Instance();
    // Ownership is tested first, so the same tile answers differently over time: the first tap on
    // a locked Instagram bottle unlocks it, and the next one selects it.
    if (record.IsBottleUnlocked(data.bottleType)) {
        SelectBottle(data);
    } else if (data.isInstagram) {
        record.SetIsUnlockedBottle(data.bottleType, true);
        record.Save();
        if (DynamicBuyItemsListPanel* panel = dynamicBuyItemsListPanel.Get()) {
            panel->UpdateBottle(data.bottleType);
        }
    } else if (data.groupType == EBottleGroupType::ForAds) {
        RequestVideoUnlock(data);
    }
    // A locked gem or premium bottle is bought elsewhere (random unlock, VIP).
}

void ShopScreen::SelectBottle(const BottleData& data) {
    GameData& record = GameData::Instance();
    const EBottleType old = record.CurrentBottle();
    // Tapping the bottle already in use ends here, without a save or a new preview.
    if (old == data.bottleType) {
        return;
    }
    record.SetCurrentBottle(data.bottleType);
    record.Save();
    if (DynamicBuyItemsListPanel* panel = dynamicBuyItemsListPanel.Get()) {
        // Two tiles change: the one that was in use and the one that is now. The old type had to
        // be read before SetCurrentBottle replaced it.
        panel->UpdateBottle(old);
        panel->UpdateBottle(data.bottleType);
    }
    RebuildPreview();
}

void ShopScreen::RequestVideoUnlock(const BottleData& data) {
    // Only the type is copied for the callback, since the data reference may no longer be valid
    // when the video ends.
    const EBottleType type = data.bottleType;
    const engine::Ref<ShopScreen> self = this;
    // The record outlives the shop: a video that ends after the shop is gone still counts.
    channel::ADManager::Instance().SetAction([self, type] {
        GameData& record = GameData::Instance();
        // Each video raises the bottle's count, and the bottle is unlocked once the count reaches
        // the limit. The save below runs either way, so partial progress is kept too.
        if (record.IncreaseShowedAdsBottle(type) >= Constants::SHP_ADS_COUNT_FOR_UNLOCK) {
            record.SetIsUnlockedBottle(type, true);
        }
        record.Save();
        if (ShopScreen* shop = self.Get()) {
            if (DynamicBuyItemsListPanel* panel = shop->dynamicBuyItemsListPanel.Get()) {
                panel->UpdateBottle(type);
            }
        }
    });
}

void ShopScreen::RebuildPreview() {
    if (engine::GameObject* old = currentBottleModel.Get()) {
        engine::Destroy(old);
    }
    // Cleared before the early return below, so a missing root or catalogue entry leaves no
    // reference to the destroyed model.
    currentBottleModel = nullptr;
    engine::Transform* root = currentBottleRoot.Get();
    const BottleData* entry = Catalogue().GetBottleData(GameData::Instance().CurrentBottle());
    if (root == nullptr || entry == nullptr) {
        return;
    }
    if (BottleIcon* icon = ShopModels::Create(*entry, *root)) {
        currentBottleModel = &icon->gameObject();
    }
}

} // namespace bottle
