// The shop on the game's scene: the random unlock and its button, tile taps (owned, Instagram, video),
// the pages and the VIP jump, and how a tile draws each kind of bottle.
#include "ScreensWorld.h"

#include "bottle/BottlesSettings.h"
#include "bottle/Constants.h"
#include "bottle/GameSettings.h"
#include "bottle/ui/DynamicBuyGroupListData.h"
#include "bottle/ui/DynamicBuyItemsListPanel.h"
#include "bottle/ui/FlyingsGems.h"
#include "bottle/ui/ShopBottleItemView.h"
#include "bottle/ui/ShopScreen.h"

#include "channel/ADManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bottle_ui_tests {
namespace {

using bottle::BottleData;
using bottle::EBottleGroupType;
using bottle::EBottleType;
using bottle::GameData;
using bottle::ShopBottleItemView;
using bottle::ShopScreen;

// Taken from the game's own constant, so the cases at the limit (PRICE and PRICE - 1) stay at the
// limit when the price changes.
constexpr int PRICE = bottle::Constants::SHP_MONEY_FOR_RANDOM_UNLOCK;

// OpenShop fills shop and panel, which the other helpers read without a check. A test that calls
// LoadScreens itself has to set both before it uses them.
class ShopTest : public ScreensWorld {
protected:
    /// The scene with the shop shown over the main menu, its first frames run (its Start included).
    ShopScreen& OpenShop(int gems = 0) {
        // The order matters: the scene is loaded first, and the balance is in the record before
        // the shop is shown and draws it. Saving it makes the stored record start from the same
        // balance.
        LoadScreens();
        GameData::Instance().Gems = gems;
        GameData::Instance().Save();
        bottle::UIManager::ShowScreen(bottle::EScreenType::ShopScreen);
        Step(2);
        shop = Screen<ShopScreen>();
        EXPECT_NE(shop, nullptr);
        panel = shop->dynamicBuyItemsListPanel.Get();
        return *shop;
    }

    /// Shows the shop again (every show rebuilds its pages from the catalogue).
    void ReopenShop() {
        // The shop and panel pointers are not looked up again, because the same components serve
        // the next show. References into the old page lists should not be kept across this call.
        bottle::UIManager::GoBack();
        bottle::UIManager::ShowScreen(bottle::EScreenType::ShopScreen);
        Step(2);
    }

    /// Jumps the list to a page at once, as a finished swipe would leave it.
    void ShowPage(int index) {
        panel->scroller.Get()->JumpToDataIndex(index, 0.0f, 0.0f, true, engine::EEase::Linear, 0.0f);
        Step(2);
    }

    /// The tile of that bottle on the pages on screen, or nullptr.
    ShopBottleItemView* Tile(EBottleType type) const {
        // Inactive tiles are left out, and a tile may hold no bottle, hence the check before its
        // type is read. Look a tile up again after a page change instead of keeping the pointer.
        for (ShopBottleItemView* tile :
             shop->gameObject().GetComponentsInChildren<ShopBottleItemView>(false)) {
            if (tile->BottleData() && tile->BottleData()->bottleType == type) {
                return tile;
            }
        }
        return nullptr;
    }

    // A failed assertion leaves this helper, not the test that called it. The click goes straight
    // to the tile's handler, and the frame after it lets the screen catch up.
    void Tap(EBottleType type) {
        ShopBottleItemView* tile = Tile(type);
        ASSERT_NE(tile, nullptr) << bottle::BottleTypeName(type);
        tile->OnPointerClick({});
        Step(1);
    }

    bool ButtonShown() const { return shop->unlockRandomButton.Get()->gameObject().activeSelf(); }
    // Each call also checks that the disabled overlay is the opposite of the button's state, so
    // the two cannot drift apart unnoticed.
    bool ButtonEnabled() const {
        const bool enabled = shop->unlockRandomButton.Get()->interactable();
        EXPECT_EQ(shop->unlockRandomButtonDisable.Get()->activeSelf(), !enabled)
            << "the overlay shows disabled";
        return enabled;
    }

    // Ownership is read from the player record and the list gives just the types, so a copy of a
    // page taken before a purchase can be counted again after it.
    static int UnlockedCount(const std::vector<BottleData>& bottles) {
        return static_cast<int>(std::count_if(bottles.begin(), bottles.end(), [](const BottleData& b) {
            return GameData::Instance().IsBottleUnlocked(b.bottleType);
        }));
    }

    ShopScreen* shop = nullptr;
    bottle::DynamicBuyItemsListPanel* panel = nullptr;
};

TEST_F(ShopTest, RandomUnlockTakesAThousandGemsForOneBottleOfThePageOnScreenThenDisablesItself) {
    OpenShop(PRICE);
    const std::vector<BottleData> page = panel->curItemsData[0]->BottleDataList;
    const int before = UnlockedCount(page);
    ASSERT_TRUE(ButtonEnabled());
    shop->OnUnlockRandomBtnClick();
    Step(1);
    EXPECT_EQ(GameData::Instance().Gems, 0);
    EXPECT_EQ(UnlockedCount(page), before + 1);
    EXPECT_EQ(UnlockedCount(panel->curItemsData[1]->BottleDataList), 0) << "the other gem page is untouched";
    EXPECT_EQ(StoredJson()["Gems"], 0);
    EXPECT_FALSE(ButtonEnabled());
    EXPECT_EQ(shop->diamondsValueText.Get()->text(), "0");
}

// The direct call goes past the button, which is disabled at this balance, so the handler has to
// check the price itself.
TEST_F(ShopTest, RandomUnlockCalledWithTooFewGemsGivesNothingAway) {
    OpenShop(PRICE - 1);
    const int before = UnlockedCount(panel->curItemsData[0]->BottleDataList);
    shop->OnUnlockRandomBtnClick();
    EXPECT_EQ(UnlockedCount(panel->curItemsData[0]->BottleDataList), before);
    EXPECT_EQ(GameData::Instance().Gems, PRICE - 1);
}

struct ButtonCase {
    const char* name;
    int gems;
    int page;
    /// Marks every locked bottle of the first gem page as an Instagram one (catalogue data).
    bool instagramPage;
    /// Owns every bottle of the first gem page.
    bool pageOwned;
    bool shown;
    // Compared only when the button is shown; for VideoPageHidesIt the value is not read.
    bool enabled;
};

class ShopButton : public ShopTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ShopButton, FollowsTheBalanceAndThePageOnScreen) {
    const ButtonCase& c = GetParam();
    OpenShop(c.gems);
    bottle::BottlesSettings catalogue = bottle::BottlesSettings::Default();
    if (c.instagramPage) {
        // Starts at 1 because the marks are meant for locked bottles, and the page's first entry
        // is the one left out.
        for (int i = 1; i < bottle::BottlesSettings::GEM_PAGE_SIZE; ++i) {
            catalogue.bottleList[static_cast<std::size_t>(i)].isInstagram = true;
        }
    }
    if (c.pageOwned) {
        for (const BottleData& b : panel->curItemsData[0]->BottleDataList) {
            GameData::Instance().SetIsUnlockedBottle(b.bottleType, true);
        }
    }
    // The shop now points at the local, changed copy, so the pointer has to be cleared before the
    // test returns. It is set before the reopening because the pages are built from the catalogue
    // at each show.
    shop->bottlesSettings = &catalogue;
    ReopenShop();
    if (c.page != 0) {
        ShowPage(c.page);
    }
    EXPECT_EQ(ButtonShown(), c.shown);
    if (c.shown) {
        EXPECT_EQ(ButtonEnabled(), c.enabled);
    }
    shop->bottlesSettings = nullptr; // the local catalogue goes with this scope
}

// Enough gems alone do not enable the button: with the full PRICE it stays disabled when the
// page's locked bottles are all Instagram ones or when none is locked. One gem short disables it
// too, while the video page, index 2, hides it altogether.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopButton,
    ::testing::Values(ButtonCase{"EnoughGemsOnAGemPage", PRICE, 0, false, false, true, true},
                      ButtonCase{"OneGemShort", PRICE - 1, 0, false, false, true, false},
                      ButtonCase{"SecondGemPage", PRICE, 1, false, false, true, true},
                      ButtonCase{"OnlyInstagramBottlesLocked", PRICE, 0, true, false, true, false},
                      ButtonCase{"EveryBottleOfThePageOwned", PRICE, 0, false, true, true, false},
                      ButtonCase{"VideoPageHidesIt", PRICE, 2, false, false, false, false}),
    [](const ::testing::TestParamInfo<ButtonCase>& p) { return std::string(p.param.name); });

TEST_F(ShopTest, AVideoBottleUnlocksAfterOneWatchedVideoAndIsThenSelectedWithoutAnotherVideo) {
    OpenShop();
    ShowPage(2);
    const EBottleType video = panel->curItemsData[2]->BottleDataList.front().bottleType;
    ASSERT_TRUE(Tile(video)->adsCountRoot.Get()->activeSelf());
    EXPECT_EQ(Tile(video)->adsCountText.Get()->text(), "x1");
    host().ClearCalls();
    Tap(video);
    EXPECT_EQ(host().CountOf("ShowVideo"), 1u);
    EXPECT_FALSE(GameData::Instance().IsBottleUnlocked(video)) << "nothing before the video is watched";
    // Plays the part of the host reporting a watched video. The tap before it has only asked for
    // the video, and the bottle stays locked until this call.
    channel::ADManager::Instance().RewardCallBack();
    Step(1);
    EXPECT_TRUE(GameData::Instance().IsBottleUnlocked(video));
    EXPECT_EQ(GameData::Instance().GetBottleStateData(video)->adsShowed, 1);
    EXPECT_FALSE(Tile(video)->adsCountRoot.Get()->activeSelf());
    EXPECT_TRUE(StoredText().find("\"adsShowed\":1") != std::string::npos) << StoredText();

    // The calls were not cleared since the first tap, so a count still at 1 means that this tap
    // selected the bottle and asked for no second video.
    Tap(video);
    EXPECT_EQ(host().CountOf("ShowVideo"), 1u);
    EXPECT_EQ(GameData::Instance().CurrentBottle(), video);
}

TEST_F(ShopTest, TheGiftVideoAddsAHundredGemsOnlyWhenWatchedAndSendsThemFlying) {
    OpenShop(5);
    host().ClearCalls();
    shop->OnGiftAdsBtnClick();
    EXPECT_EQ(host().CountOf("ShowVideo"), 1u);
    // A frame passes with the video asked for but not rewarded, which shows that the request alone
    // adds no gems.
    Step(1);
    EXPECT_EQ(GameData::Instance().Gems, 5);
    channel::ADManager::Instance().RewardCallBack();
    Step(1);
    EXPECT_EQ(GameData::Instance().Gems, 5 + ShopScreen::GIFT_GEMS);
    EXPECT_EQ(StoredJson()["Gems"], 5 + ShopScreen::GIFT_GEMS);
    EXPECT_EQ(shop->diamondsValueText.Get()->text(), "105");
    ASSERT_NE(shop->flyingGems.Get(), nullptr);
    EXPECT_TRUE(shop->flyingGems.Get()->IsFlying());
}

TEST_F(ShopTest, TappingTheBottleInUseChangesAndSavesNothing) {
    OpenShop();
    // A change held only in memory: any save by the tap would store it.
    GameData::Instance().Gems = 77;
    // The store still holds the balance of 0 that OpenShop saved, so a save during the tap would
    // write 77 and change this text.
    const std::string stored = StoredText();
    Tap(EBottleType::BottleDefault);
    EXPECT_EQ(StoredText(), stored);
    EXPECT_EQ(GameData::Instance().CurrentBottle(), EBottleType::BottleDefault);
}

TEST_F(ShopTest, TappingAnOwnedBottleSelectsItMovesTheBorderAndRebuildsThePreview) {
    OpenShop();
    GameData::Instance().SetIsUnlockedBottle(EBottleType::Bottle3, true);
    // Kept just to compare addresses and not to be read, since the tap replaces the preview. The
    // null check at the end is needed because a missing preview would also differ from the old
    // one.
    engine::GameObject* oldPreview = shop->currentBottleModel.Get();
    Tap(EBottleType::Bottle3);
    EXPECT_EQ(GameData::Instance().CurrentBottle(), EBottleType::Bottle3);
    EXPECT_EQ(StoredJson()["CurrentBottle"], static_cast<int>(EBottleType::Bottle3));
    EXPECT_TRUE(Tile(EBottleType::Bottle3)->borderImage.Get()->gameObject().activeSelf());
    EXPECT_FALSE(Tile(EBottleType::BottleDefault)->borderImage.Get()->gameObject().activeSelf());
    EXPECT_NE(shop->currentBottleModel.Get(), oldPreview);
    EXPECT_NE(shop->currentBottleModel.Get(), nullptr);
}

TEST_F(ShopTest, ALockedInstagramBottleUnlocksOnATapAndALockedGemBottleDoesNot) {
    OpenShop(PRICE);
    ShowPage(2);
    const auto& videos = panel->curItemsData[2]->BottleDataList;
    // The iterator points into the page's own list, so it holds only while that list is not
    // rebuilt; reopening the shop before its last use would break it.
    auto insta =
        std::find_if(videos.begin(), videos.end(), [](const BottleData& b) { return b.isInstagram; });
    ASSERT_NE(insta, videos.end());
    ASSERT_TRUE(Tile(insta->bottleType)->instaIconImage.Get()->gameObject().activeSelf());
    host().ClearCalls();
    Tap(insta->bottleType);
    EXPECT_TRUE(GameData::Instance().IsBottleUnlocked(insta->bottleType));
    EXPECT_EQ(host().CountOf("ShowVideo"), 0u);
    EXPECT_FALSE(Tile(insta->bottleType)->instaIconImage.Get()->gameObject().activeSelf());

    // The balance equals PRICE, so the bottle stays locked because a tap does not buy a gem
    // bottle, not for want of gems.
    ShowPage(0);
    Tap(EBottleType::Bottle1);
    EXPECT_FALSE(GameData::Instance().IsBottleUnlocked(EBottleType::Bottle1));
    EXPECT_EQ(GameData::Instance().Gems, PRICE);
}

TEST_F(ShopTest, WithTheVipReminderOffTheListHasThreePagesAndThreeDots) {
    // OpenShop is not used here because the reminder has to be off before the first show, when the
    // pages are built.
    LoadScreens();
    bottle::GameSettings::Instance()->vipReminderEnabled = false;
    bottle::UIManager::ShowScreen(bottle::EScreenType::ShopScreen);
    Step(2);
    shop = Screen<ShopScreen>();
    panel = shop->dynamicBuyItemsListPanel.Get();
    ASSERT_EQ(panel->curItemsData.size(), 3u);
    EXPECT_EQ(panel->curItemsData[2]->bottleGroupType, EBottleGroupType::ForAds);
    EXPECT_FALSE(panel->scrollPageDots[3].Get()->gameObject().activeSelf());
    // The setting is read again at the next show, so the same panel goes from three pages to four,
    // with the premium page last.
    bottle::GameSettings::Instance()->vipReminderEnabled = true;
    ReopenShop();
    ASSERT_EQ(panel->curItemsData.size(), 4u);
    EXPECT_EQ(panel->curItemsData[3]->bottleGroupType, EBottleGroupType::Premium);
}

TEST_F(ShopTest, TheMainMenusVipMarkOpensThePremiumPageOnceAndIsCleared) {
    LoadScreens();
    GameData::Instance().IsNeedShowShopVip = true;
    bottle::UIManager::ShowScreen(bottle::EScreenType::ShopScreen);
    // A whole second instead of the usual two frames, so that the move to the premium page is over
    // before the index and the dots are read.
    StepSeconds(1.0);
    shop = Screen<ShopScreen>();
    panel = shop->dynamicBuyItemsListPanel.Get();
    EXPECT_EQ(panel->currentCellIndsex, bottle::DynamicBuyItemsListPanel::PREMIUM_PAGE_INDEX);
    EXPECT_EQ(panel->currentBottleGroupType, EBottleGroupType::Premium);
    // The cleared mark has to reach the store as well, or a restarted game would open the premium
    // page again.
    EXPECT_EQ(StoredJson()["IsNeedShowShopVip"], false);
    EXPECT_FLOAT_EQ(panel->scrollPageDots[3].Get()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(panel->scrollPageDots[0].Get()->color.a, 0.35f);
    ReopenShop();
    EXPECT_EQ(panel->currentCellIndsex, 0) << "the next show starts on the first gem page";
}

struct TileCase {
    const char* name;
    int page;
    EBottleType bottle;
    bool owned;
    /// The model's tint; none for a tile whose model is never tinted.
    std::optional<glm::vec4> tint;
    bool vipIcon;
};

class ShopTile : public ShopTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(ShopTile, DrawsTheBottlesStateFromTheRecord) {
    const TileCase& c = GetParam();
    OpenShop();
    // The record changes after the shop has drawn its tiles, so the shop is reopened before the
    // tile is checked.
    GameData::Instance().SetIsUnlockedBottle(c.bottle, c.owned);
    ReopenShop();
    ShowPage(c.page);
    ShopBottleItemView* tile = Tile(c.bottle);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->gameObject().name(), "tile-" + bottle::BottleTypeName(c.bottle));
    ASSERT_NE(tile->ModelObj(), nullptr);
    // No tint in the case means that the tile holds no material to tint at all, which is stricter
    // than expecting a white one.
    if (c.tint) {
        ASSERT_NE(tile->ModelMat(), nullptr);
        EXPECT_EQ(tile->ModelMat()->tint, *c.tint);
    } else {
        EXPECT_EQ(tile->ModelMat(), nullptr);
    }
    EXPECT_EQ(tile->vipIconImage.Get()->gameObject().activeSelf(), c.vipIcon);
}

// White leaves the model's own colours as they are; black with full alpha turns it into a solid
// silhouette.
const glm::vec4 WHITE{1.0f};
const glm::vec4 BLACK{0.0f, 0.0f, 0.0f, 1.0f};

// Being locked does not darken every kind: a locked gem bottle is black, while a locked premium
// one keeps its colours and carries the VIP icon instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopTile,
    ::testing::Values(TileCase{"DefaultNeverTinted", 0, EBottleType::BottleDefault, false, std::nullopt,
                               false},
                      TileCase{"LockedGemSilhouette", 0, EBottleType::Bottle2, false, BLACK, false},
                      TileCase{"OwnedGemInColour", 1, EBottleType::Bottle12, true, WHITE, false},
                      TileCase{"LockedPremiumInColour", 3, EBottleType::BottlePremium1, false, WHITE, true}),
    [](const ::testing::TestParamInfo<TileCase>& p) { return std::string(p.param.name); });

TEST(ShopPageData, RefreshReachesOnlyAListeningCell) {
    bottle::DynamicBuyGroupListData page;
    page.Refresh(EBottleType::Bottle1); // nobody listens: nothing happens
    std::vector<EBottleType> heard;
    page.onRefresh = [&](EBottleType t) { heard.push_back(t); };
    page.Refresh(EBottleType::Bottle2);
    // One entry shows that the refresh sent before anyone listened was dropped, not kept for the
    // later listener.
    EXPECT_EQ(heard, std::vector<EBottleType>{EBottleType::Bottle2});
}

} // namespace
} // namespace bottle_ui_tests
