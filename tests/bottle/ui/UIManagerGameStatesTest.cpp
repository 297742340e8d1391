// The screen manager on the game's scene: the screens each state of the game manager brings, the delayed
// game over with its reward, the HUD of the first play, the way back from the shop, and narrow screens.
#include "ScreensWorld.h"

#include "bottle/ui/BottleGamePlayUI.h"
#include "bottle/ui/LevelProgressUI.h"
#include "bottle/ui/MainMenuUI.h"

#include "engine/data/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace bottle_ui_tests {
namespace {

using bottle::EScreenType;
using bottle::GameData;
using bottle::UIManager;
using Types = std::vector<EScreenType>;

// Adds nothing to ScreensWorld; the separate name keeps these tests in their own suite, apart from
// the parameterized one below.
class UIManagerGameStates : public ScreensWorld {};

// Loading reports a change from MainMenu to MainMenu, so the handler has to act although old and
// new state are equal. The absent hide line shows that an empty stack gives it nothing to hide.
// The HUD stays null, because it is built by the first play and not by the load.
TEST_F(UIManagerGameStates, TheFirstChangeFindsAnEmptyStackAndShowsTheMainMenu) {
    LoadScreens();
    EXPECT_TRUE(HasLog("[UIM] GameControl listen change: MainMenu old:MainMenu"));
    EXPECT_FALSE(HasLog("Call on hide..."));
    EXPECT_EQ(StackTypes(), (Types{EScreenType::MainMenuScreen}));
    EXPECT_TRUE(ui->TopScreen()->IsShown());
    EXPECT_EQ(ui->GamePlayHUD(), nullptr);
}

// The index passed to LoadScreens counts from zero, so 7 is level 8. Right after the win the stack
// is empty; the reward and the game over screen arrive together after the delay.
TEST_F(UIManagerGameStates, AWonLevelAddsItsRewardHalfASecondLaterWithTheGameOverAlone) {
    LoadScreens(7); // level 8: 50 gems
    Win();
    EXPECT_TRUE(HasLog("[UIM] GameControl listen change: GameFinish old:GamePlay"));
    EXPECT_TRUE(StackTypes().empty());
    EXPECT_EQ(host().CountOf("ShowYS"), 2u); // the attempt's start and the level's end
    // The two steps bracket the half second: 0.45 s is still too early, 0.45 + 0.1 = 0.55 s is
    // past it. Neither check falls on the boundary, where the rounding of frame times could decide
    // the result.
    StepSeconds(0.45);
    EXPECT_EQ(GameData::Instance().Gems, 0);
    EXPECT_TRUE(StackTypes().empty());
    StepSeconds(0.1);
    EXPECT_EQ(GameData::Instance().Gems, 50);
    EXPECT_EQ(StackTypes(), (Types{EScreenType::GameOverScreen}));
    // Reads the saved text as well as the live value, since a reward held in memory alone would be
    // lost at the next start.
    EXPECT_EQ(nlohmann::json::parse(StoredText()).at("Gems").get<int>(), 50);
}

// No time passes between the loss and the first check, so this screen must not go through the
// delay that a win uses.
TEST_F(UIManagerGameStates, ALostLevelShowsTheSecondChanceAtOnceWithoutAReward) {
    LoadScreens();
    Lose();
    EXPECT_EQ(StackTypes(), (Types{EScreenType::SecondChanceScreen}));
    EXPECT_EQ(host().CountOf("ShowYS"), 2u);
    // Waits past the half second after which a win pays, so that a reward wrongly scheduled by the
    // loss would show up in the gems.
    StepSeconds(0.6);
    EXPECT_EQ(GameData::Instance().Gems, 0);
}

// The screen pointers are held across state changes, which works because leaving a state hides its
// screen and does not destroy it. The loss takes the menu off the stack, and the restart then
// replaces the offer with that same menu object.
TEST_F(UIManagerGameStates, LeavingTheMainMenuOrTheFinishHidesTheTopAndEmptiesTheStack) {
    LoadScreens();
    bottle::WindowUI* menu = ui->TopScreen();
    Lose();
    EXPECT_FALSE(menu->IsShown());
    bottle::WindowUI* offer = ui->TopScreen();
    manager->LevelRestart();
    EXPECT_FALSE(offer->IsShown());
    EXPECT_EQ(StackTypes(), (Types{EScreenType::MainMenuScreen}));
    EXPECT_EQ(ui->TopScreen(), menu); // the same screen, reused
}

TEST_F(UIManagerGameStates, TheHudIsMadeOnTheFirstPlayOnlyAndNeverShown) {
    LoadScreens();
    manager->StartGame();
    Step(1);
    bottle::WindowUI* hud = ui->GamePlayHUD();
    // The cast gives null both for a missing HUD and for one of another type, so one check covers
    // both. It has to be an assertion because the next line dereferences the pointer.
    ASSERT_NE(dynamic_cast<bottle::BottleGamePlayUI*>(hud), nullptr);
    EXPECT_FALSE(hud->IsShown());
    // Its bar and counter stand outside its root view.
    auto* bar = Screen<bottle::LevelProgressUI>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject().activeInHierarchy());
    manager->LevelRestart();
    manager->StartGame();
    Step(1);
    // The unchanged pointer shows that the manager kept its HUD. The count under the canvas adds
    // that the second play left no further copy there, which the pointer alone would not reveal;
    // passing true includes inactive objects in the search.
    EXPECT_EQ(ui->GamePlayHUD(), hud);
    EXPECT_EQ(
        engine::GameObject::Find("HudCanvas")->GetComponentsInChildren<bottle::BottleGamePlayUI>(true).size(),
        1u);
}

/// A stand-in for the shop, which lives in its own change: counts its shows.
class ProbeShop : public bottle::WindowUI {
public:
    int shows = 0;
    void OnShowBegin() override { ++shows; }
};

// Follows the menu's button to the shop and back. The menu stays on the stack below the shop,
// hidden, and going back must run its full show: merely making it visible would leave the old gem
// count in its label.
TEST_F(UIManagerGameStates, TheShopAndBackShowsTheMainMenuAgainThroughItsShow) {
    engine::Resources::RegisterTemplate("test/Shop", [](engine::Transform* parent) {
        auto* root = engine::GameObject::Create("Shop", parent);
        root->AddComponent<ProbeShop>()->screenType = EScreenType::ShopScreen;
        return root;
    });
    LoadScreens();
    // Added once the scene is running, which is early enough because the shop is looked up when
    // the button asks for it.
    ui->screensSettings.screensPrefabs.push_back({EScreenType::ShopScreen, "test/Shop"});
    // The cast is unchecked and relies on the main menu being on top straight after the load, as
    // the first test establishes.
    auto* menu = static_cast<bottle::MainMenuUI*>(ui->TopScreen());
    menu->OnShopBtnClick();
    EXPECT_TRUE(HasLog("[MainMenuUI::OnShopBtnClick]"));
    EXPECT_EQ(StackTypes(), (Types{EScreenType::MainMenuScreen, EScreenType::ShopScreen}));
    EXPECT_FALSE(menu->IsShown());
    // Changed behind the menu's back: only a new show brings it to the label.
    GameData::Instance().Gems = 777;
    UIManager::GoBack();
    EXPECT_EQ(StackTypes(), (Types{EScreenType::MainMenuScreen}));
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(menu->diamondsValueText.Get()->text(), "777");
}

// The failed creation has to be noticed before the menu is hidden; in the other order the player
// would be left with no screen at all.
TEST_F(UIManagerGameStates, WithoutAShopTemplateTheShopButtonLeavesTheMenuShown) {
    LoadScreens();
    std::erase_if(ui->screensSettings.screensPrefabs,
                  [](const auto& entry) { return entry.screenType == EScreenType::ShopScreen; });
    static_cast<bottle::MainMenuUI*>(ui->TopScreen())->OnShopBtnClick();
    EXPECT_EQ(StackTypes(), (Types{EScreenType::MainMenuScreen}));
    EXPECT_TRUE(ui->TopScreen()->IsShown());
}

TEST_F(UIManagerGameStates, TheVipReminderClosesBackToTheMenuAndTheWaitingOverlayStaysOffTheStack) {
    LoadScreens();
    bottle::WindowUI* menu = ui->TopScreen();
    bottle::WindowUI* vip = UIManager::ShowScreen(EScreenType::VipReminderScreen);
    ASSERT_NE(vip, nullptr);
    // The handler is reached through its string name, so renaming the method breaks this line when
    // the test runs, not when it compiles.
    EXPECT_TRUE(vip->CallHandler("OnCloseBtnClick"));
    EXPECT_EQ(ui->TopScreen(), menu);
    EXPECT_TRUE(menu->IsShown());
    UIManager::ShowWaitingScreen();
    EXPECT_EQ(StackTypes(), (Types{EScreenType::MainMenuScreen}));
    // The overlay is not on the stack, so it is looked up under its own canvas. The size check
    // guards the front() calls below.
    const auto waiting =
        engine::GameObject::Find("WaitingCanvas")->GetComponentsInChildren<bottle::WindowUI>(true);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_TRUE(waiting.front()->IsShown());
    UIManager::HideWaitingScreen();
    // The same pointer is read after the hide: the overlay is kept for its next use.
    EXPECT_FALSE(waiting.front()->IsShown());
    EXPECT_TRUE(ErrorLines().empty());
}

// One screen size as width and height in pixels, with the expected answer of the narrow check.
struct ScreenCase {
    const char* name;
    glm::ivec2 size;
    bool narrow;
};

class NarrowScreens : public ScreensWorld, public testing::WithParamInterface<ScreenCase> {};

// The ratio is height over width, and the bars move when it exceeds the limit: 2400 / 1080 is
// about 2.22 and counts as narrow, 1920 / 1080 is about 1.78 and does not. 1880 / 1000 = 1.88 is
// the limit itself and stays wide, so the comparison must be strict.
TEST_P(NarrowScreens, OnlyPhonesTallerThanTheLimitMoveTheirTopBars) {
    const ScreenCase& c = GetParam();
    LoadScreens(0, c.size);
    EXPECT_EQ(ui->IsNarrowScreen(), c.narrow);
    EXPECT_FLOAT_EQ(ui->CurrentAspectRatio(), static_cast<float>(c.size.y) / static_cast<float>(c.size.x));
    EXPECT_TRUE(HasLog(std::to_string(c.size.x) + "   " + std::to_string(c.size.y)));
    auto* menu = static_cast<bottle::MainMenuUI*>(ui->TopScreen());
    const float topY = menu->topPanelRectTr.Get()->anchoredPosition().y;
    // The menu's bar can be read right after the load, but the HUD does not exist before the first
    // play, so the game has to be started to read the second bar.
    manager->StartGame();
    Step(1);
    auto* hud = static_cast<bottle::BottleGamePlayUI*>(ui->GamePlayHUD());
    const float barY =
        static_cast<engine::RectTransform&>(hud->levelProgress.Get()->transform()).anchoredPosition().y;
    if (c.narrow) {
        EXPECT_FLOAT_EQ(topY, bottle::MainMenuUI::NARROW_TOP_Y);
        EXPECT_FLOAT_EQ(barY, bottle::BottleGamePlayUI::NARROW_PROGRESS_Y);
    } else {
        EXPECT_NE(topY, bottle::MainMenuUI::NARROW_TOP_Y);
        EXPECT_NE(barY, bottle::BottleGamePlayUI::NARROW_PROGRESS_Y);
    }
}

INSTANTIATE_TEST_SUITE_P(UIManager, NarrowScreens,
                         testing::Values(ScreenCase{"Phone1080x2400", {1080, 2400}, true},
                                         ScreenCase{"Phone1080x1920", {1080, 1920}, false},
                                         ScreenCase{"ExactlyTheLimit", {1000, 1880}, false},
                                         ScreenCase{"Tablet768x1024", {768, 1024}, false}),
                         [](const testing::TestParamInfo<ScreenCase>& param) {
                             // The names become part of the test names, so they must be unique and
                             // hold just letters and digits, as GoogleTest requires.
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace bottle_ui_tests
