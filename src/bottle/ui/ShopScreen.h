#pragma once
// ShopScreen: the bottle shop (EScreenType::ShopScreen). It shows the gem balance, a preview of the bottle
// in use and the paged list of bottle tiles. Tapping a tile selects an owned bottle, unlocks an Instagram
// bottle or asks for a rewarded video for a video bottle; the random unlock buys a random locked bottle of
// the gem page on screen for SHP_MONEY_FOR_RANDOM_UNLOCK gems; the gift button gives GIFT_GEMS gems for a
// rewarded video. Every show rebuilds the pages and returns to the first gem page (or the premium page
// when the main menu asked for it). The base showBegin list is not run.
#include "bottle/BottleData.h"
#include "bottle/EBottleGroupType.h"
#include "bottle/ui/WindowUI.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace bottle {

class BottlesSettings;
class DynamicBuyItemsListPanel;
class FlyingsGems;

class ShopScreen : public WindowUI {
public:
    /// Gems the gift video gives.
    static constexpr int GIFT_GEMS = 100;
    /// How long the gift's "+100" stays up after the gems start flying.
    static constexpr float GIFT_LABEL_SECONDS = 1.5f;

    ShopScreen();

    /// Parent of the preview model.
    engine::Ref<engine::Transform> currentBottleRoot;
    engine::Ref<engine::Button> unlockRandomButton;
    /// Shown over the random-unlock button while it is disabled.
    engine::Ref<engine::GameObject> unlockRandomButtonDisable;
    engine::Ref<engine::Text> diamondsValueText;
    engine::Ref<DynamicBuyItemsListPanel> dynamicBuyItemsListPanel;
    /// The catalogue; the game's catalogue when not set.
    const BottlesSettings* bottlesSettings = nullptr;
    engine::Ref<engine::GameObject> currentBottleModel;
    /// The gems that fly to the balance when the gift video was watched; may be none.
    engine::Ref<FlyingsGems> flyingGems;

    void OnGiftAdsBtnClick();
    void OnUnlockRandomBtnClick();
    void OnCloseBtnClick();
    /// The shop's answer to a tapped tile.
    void OnBottleClick(const BottleData& data);

    void OnShowBegin() override;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    const BottlesSettings& Catalogue() const;
    void FillList();
    void OnScrolled(EBottleGroupType group);
    void UpdateUnlockRandomButton();
    void RebuildPreview();
    void OnGemsChanged(int balance);
    void SelectBottle(const BottleData& data);
    void RequestVideoUnlock(const BottleData& data);
};

} // namespace bottle
