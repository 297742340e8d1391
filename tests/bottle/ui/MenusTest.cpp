// The menus and end-of-level screens on the game's scene: headlines and reward lines, the second-chance
// countdown, the shop marker, the settings panel's animation lock, the sound and vibration switches, the
// game-over taps and video.
#include "ScreensWorld.h"

#include "bottle/BottlesSettings.h"
#include "bottle/ui/FlyingsGems.h"
#include "bottle/ui/GameOverUI.h"
#include "bottle/ui/MainMenuUI.h"
#include "bottle/ui/SecondChanceScreen.h"
#include "bottle/ui/SettingsPanel.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundGroupManager.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace bottle_ui_tests {
namespace {

using bottle::EScreenType;
using bottle::GameData;
using bottle::GameOverUI;
using bottle::MainMenuUI;
using bottle::SecondChanceScreen;
using bottle::UIManager;

class Menus : public ScreensWorld {
protected:
    MainMenuUI* Menu() { return Screen<MainMenuUI>(); }
    /// Drops the bottle and, at the screens' next show, reports this much progress.
    void LoseAt(float progress) {
        // The progress is written after the fall, so that the screens shown next read this value
        // and not the one the fall left.
        Lose();
        ui->progressControl->CurrentProgressNormalized = progress;
    }
};

TEST_F(Menus, ALostLevelReportsItsTruncatedPercentOnBothScreens) {
    LoadScreens();
    // 0.437 is 43.7 percent: cutting off the fraction gives 43, while rounding would give 44.
    LoseAt(0.437f);
    UIManager::ShowScreen(EScreenType::SecondChanceScreen);
    EXPECT_EQ(Screen<SecondChanceScreen>()->completePercentText.Get()->text(), "43%");
    UIManager::ShowScreen(EScreenType::GameOverScreen);
    GameOverUI* over = GameOverUI::Instance();
    EXPECT_FALSE(over->WinStatus);
    EXPECT_EQ(over->txtHeader.Get()->text(), "完成 43% 进度");
    // A lost level earns nothing, so the reward label is hidden.
    EXPECT_FALSE(over->gemsLabel.Get()->gameObject().activeSelf());
}

TEST_F(Menus, AWonLevelHeadlinesItAndShowsTheRewardJustAdded) {
    LoadScreens(40); // 75 gems
    Win();
    // The reward is added about half a second after the finish, so 0.6 s is just past it.
    StepSeconds(0.6);
    GameOverUI* over = GameOverUI::Instance();
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->WinStatus);
    EXPECT_EQ(over->txtHeader.Get()->text(), "关卡通过!");
    EXPECT_TRUE(over->gemsLabel.Get()->gameObject().activeSelf());
    // The label shows what this level paid and the counter below shows the whole balance. Both
    // read 75 because the balance began at zero.
    EXPECT_EQ(over->gemsLabel.Get()->text(), "+75");
    EXPECT_EQ(over->diamondsValueText.Get()->text(), "75");
    EXPECT_EQ(over->fadeAnimator.Get()->currentState(), "Fade");
    // Every shown game-over screen counts one more game, and saves it.
    EXPECT_EQ(manager->SessionGamesPlayed(), 1);
    EXPECT_EQ(nlohmann::json::parse(StoredText()).at("GamesPlayed").get<int>(), 1);
}

TEST_F(Menus, TheDeclineComesAfterOneSecondAndTheGameOverAfterThree) {
    LoadScreens();
    Lose();
    auto* offer = Screen<SecondChanceScreen>();
    // What the offer must look like at a given second after the loss: whether the decline button
    // shows, and which screen is on top.
    struct Mark {
        double at;
        bool decline;
        EScreenType top;
    };
    double now = 0.0;
    // The marks stand 0.1 s to either side of the two limits, 1 s and 3 s. At 3.1 s the decline
    // button is hidden again, together with the rest of the offer.
    for (const Mark& m :
         {Mark{0.9, false, EScreenType::SecondChanceScreen}, Mark{1.1, true, EScreenType::SecondChanceScreen},
          Mark{2.9, true, EScreenType::SecondChanceScreen}, Mark{3.1, false, EScreenType::GameOverScreen}}) {
        // Times are counted from the loss, so only the difference is stepped: 0.9, then 0.2, 1.8
        // and 0.2 s.
        StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(offer->noThanksBtn.Get()->activeSelf(), m.decline) << "at " << m.at << " s";
        EXPECT_EQ(ui->TopScreen()->ScreenType(), m.top) << "at " << m.at << " s";
    }
    // The game over lies on top of the offer, which stays in the stack; its root therefore has to
    // be hidden separately.
    EXPECT_EQ(StackTypes(),
              (std::vector<EScreenType>{EScreenType::SecondChanceScreen, EScreenType::GameOverScreen}));
    EXPECT_FALSE(offer->secondChanceRoot.Get()->activeSelf());
}

TEST_F(Menus, ARevivePaidAfterTheCountdownStillRevives) {
    LoadScreens();
    Lose();
    Screen<SecondChanceScreen>()->OnSecondChanceClick();
    EXPECT_TRUE(HasLog("[SecondChanceScreen::OnSecondChanceClick] Second chance"));
    EXPECT_EQ(host().CountOf("ShowVideo"), 1u);
    // The countdown is not stopped by the click, so the game over opens while the video is still
    // running.
    StepSeconds(3.2);
    ASSERT_EQ(ui->TopScreen()->ScreenType(), EScreenType::GameOverScreen);
    // The host's answer arrives late and must still count: the game resumes, the one revive is
    // marked as used and the open screens are cleared.
    host().Reply("ShowADManager", "RewardCallBack", "");
    Step(2);
    EXPECT_EQ(manager->CurrentState(), bottle::BottleGameManager::State::GamePlay);
    EXPECT_TRUE(manager->ReviveUsed());
    EXPECT_TRUE(StackTypes().empty());
}

TEST_F(Menus, DecliningShowsTheGameOverAndEndsTheOffer) {
    LoadScreens();
    Lose();
    auto* offer = Screen<SecondChanceScreen>();
    offer->OnNoThanksBtnClick();
    EXPECT_TRUE(HasLog("[SecondChanceScreen::OnNoThanksBtnClick] No ads"));
    // No step is run after the decline, so the game over has to open within the call itself.
    EXPECT_EQ(ui->TopScreen()->ScreenType(), EScreenType::GameOverScreen);
    EXPECT_FALSE(offer->secondChanceRoot.Get()->activeSelf());
    EXPECT_FALSE(offer->noThanksBtn.Get()->activeSelf());
}

// How the level ended and the level number expected after the tap. The test starts on level 3, so
// a win leads to 4 and a loss stays on 3.
struct TapCase {
    const char* name;
    bool won;
    int levelAfter;
};

class GameOverTaps : public Menus, public testing::WithParamInterface<TapCase> {};

TEST_P(GameOverTaps, ATapAnywhereGoesToTheNextLevelOrTheSameAgain) {
    const TapCase& c = GetParam();
    LoadScreens(3);
    // The two ways to the game over: a win reaches it after a short wait, a loss by declining the
    // second chance.
    if (c.won) {
        Win();
        StepSeconds(0.6);
    } else {
        Lose();
        Screen<SecondChanceScreen>()->OnNoThanksBtnClick();
    }
    // The event carries no position, in keeping with a tap that counts anywhere on the screen.
    GameOverUI::Instance()->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(manager->CurrentState(), bottle::BottleGameManager::State::MainMenu);
    EXPECT_EQ(GameData::Instance().CurrentLevel, c.levelAfter);
    EXPECT_EQ(StackTypes(), (std::vector<EScreenType>{EScreenType::MainMenuScreen}));
    // The menu names the level the tap led to, counted from 1.
    Step(1);
    const engine::Transform* label = Menu()->transform().Find("View/Level/Label");
    ASSERT_NE(label, nullptr);
    // The stored level counts from 0, so after a win on level 3 the store holds 4 and the label
    // reads 5.
    EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text(),
              "第 " + std::to_string(c.levelAfter + 1) + " 关");
}

INSTANTIATE_TEST_SUITE_P(Menus, GameOverTaps,
                         testing::Values(TapCase{"Won", true, 4}, TapCase{"Lost", false, 3}),
                         [](const testing::TestParamInfo<TapCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(Menus, TheGameOverVideoAddsAHundredGemsAndLetsThemFly) {
    LoadScreens();
    Win();
    StepSeconds(0.6);
    GameOverUI* over = GameOverUI::Instance();
    // The press only asks the host for a video; the gems wait for the host's answer.
    over->btnReward.Get()->Press();
    EXPECT_EQ(host().CountOf("ShowVideo"), 1u);
    EXPECT_EQ(GameData::Instance().Gems, 25); // nothing before the video is watched
    host().Reply("ShowADManager", "RewardCallBack", "");
    Step(1);
    // 25 gems for the win and 100 for the video.
    EXPECT_EQ(GameData::Instance().Gems, 125);
    EXPECT_EQ(over->diamondsValueText.Get()->text(), "125");
    bottle::FlyingsGems* gems = over->flyingGems.Get();
    EXPECT_TRUE(gems->IsFlying());
    EXPECT_TRUE(gems->flyingGemsLabel.Get()->activeSelf());
}

TEST_F(Menus, AVideoWatchedAfterLeavingTheGameOverStillPaysItsGems) {
    LoadScreens();
    Win();
    StepSeconds(0.6);
    // Asks for the video and leaves at once, so the answer finds the menu on top instead of the
    // game over that asked for it.
    GameOverUI::Instance()->OnRewardCollect();
    GameOverUI::Instance()->OnPointerClick(engine::PointerEventData{});
    ASSERT_EQ(ui->TopScreen()->ScreenType(), EScreenType::MainMenuScreen);
    host().Reply("ShowADManager", "RewardCallBack", "");
    StepSeconds(0.5);
    EXPECT_EQ(GameData::Instance().Gems, 125);
    // The menu's counter has to follow the late payment too, not only the stored balance.
    EXPECT_EQ(Menu()->diamondsValueText.Get()->text(), "125");
    EXPECT_TRUE(ErrorLines().empty());
}

// The player's state and whether the shop marker must show for it.
struct MarkerCase {
    const char* name;
    int gems;
    bool allGemBottlesOwned;
    bool needShowShopVip;
    bool shown;
};

class ShopMarker : public Menus, public testing::WithParamInterface<MarkerCase> {};

TEST_P(ShopMarker, ShowsWhenARandomBottleIsAffordableOrTheVipPageWaits) {
    const MarkerCase& c = GetParam();
    LoadScreens();
    GameData& data = GameData::Instance();
    if (c.allGemBottlesOwned) {
        // Unlocks each bottle of the group sold for gems, so that no balance has anything left to
        // buy there.
        for (const bottle::BottleData& bottle :
             bottle::BottlesSettings::Default().BottlesOfGroup(bottle::EBottleGroupType::ForCurrency)) {
            data.SetIsUnlockedBottle(bottle.bottleType, true);
        }
    }
    // Set before AddGems, because the menu works the marker out again when the balance changes.
    data.IsNeedShowShopVip = c.needShowShopVip;
    // Through the menu's gem handler, as a balance change reaches it.
    data.AddGems(c.gems);
    // Checks the rule by itself and then the icon, which tells a wrong rule from a menu that did
    // not refresh.
    EXPECT_EQ(MainMenuUI::ShopMarkerShown(data, bottle::BottlesSettings::Default()), c.shown);
    EXPECT_EQ(Menu()->enoughMoneyIconRoot.Get()->activeSelf(), c.shown);
}

// The limit is 1000: that balance shows the marker and 999 does not. Even 5000 gems show nothing
// once each gem bottle is owned, while a waiting VIP page shows the marker with a single gem.
INSTANTIATE_TEST_SUITE_P(
    Menus, ShopMarker,
    testing::Values(MarkerCase{"AThousandGemsAndALockedBottle", 1000, false, false, true},
                    MarkerCase{"OneGemShort", 999, false, false, false},
                    MarkerCase{"EveryGemBottleOwned", 5000, true, false, false},
                    MarkerCase{"TheVipPageWaits", 1, false, true, true}),
    [](const testing::TestParamInfo<MarkerCase>& param) { return std::string(param.param.name); });

TEST_F(Menus, ASecondToggleDuringTheOpeningIsIgnored) {
    LoadScreens();
    bottle::SettingsPanel* panel = Menu()->settingsPanel.Get();
    panel->ChangeSate();
    StepSeconds(0.07); // inside the 0.14 s widening
    EXPECT_TRUE(panel->isTweening);
    // Were this call obeyed, the panel would be closing and IsShow would be false after the wait.
    panel->ChangeSate();
    StepSeconds(0.5);
    EXPECT_TRUE(panel->IsShow());
    EXPECT_FALSE(panel->isTweening);
    EXPECT_NEAR(panel->settingsBg.Get()->sizeDelta().x, panel->panelWidth, 0.01f);
    EXPECT_FLOAT_EQ(panel->soundButtonTransform.Get()->localScale().x, 1.0f);
    // Closing runs to the end: the panel switches itself off.
    panel->ChangeSate();
    // IsShow changes as soon as closing begins, while the panel object stays on until the
    // animation has ended.
    EXPECT_FALSE(panel->IsShow());
    StepSeconds(0.6);
    EXPECT_FALSE(panel->isTweening);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_NEAR(panel->settingsBg.Get()->sizeDelta().x, bottle::SettingsPanel::COLLAPSED_WIDTH, 0.01f);
}

TEST_F(Menus, TheMenuCollapsesAnOpenPanelWhenShownAgain) {
    LoadScreens();
    bottle::SettingsPanel* panel = Menu()->settingsPanel.Get();
    panel->ChangeSate();
    StepSeconds(0.5);
    ASSERT_TRUE(panel->IsShow());
    Lose();
    // Restarting after the loss brings the menu back. No step follows, so the panel must be
    // collapsed at once, not by the closing animation.
    manager->LevelRestart();
    EXPECT_FALSE(panel->IsShow());
    EXPECT_FLOAT_EQ(panel->soundButtonTransform.Get()->localScale().x, 0.0f);
    // The vibration switch is not reachable from the panel.
    EXPECT_FALSE(panel->vibroButtonTransform.Get()->gameObject().activeSelf());
}

TEST_F(Menus, SoundTwiceReturnsToTheFirstStateSavingAndMutingEachTime) {
    LoadScreens();
    MainMenuUI* menu = Menu();
    // The test counts on sound being on at the start; from a muted start the expectations below
    // would be reversed.
    ASSERT_TRUE(GameData::Instance().SoundIsOn());
    EXPECT_FALSE(engine::SoundGroupManager::IsMuted());
    menu->OnSoundBtnClick();
    // Parsed from the stored text after each click, so a switch that changed only the memory would
    // fail.
    EXPECT_FALSE(nlohmann::json::parse(StoredText()).at("SoundIsOn").get<bool>());
    EXPECT_TRUE(engine::SoundGroupManager::IsMuted());
    EXPECT_TRUE(menu->soundOffSprite.Get()->activeSelf());
    EXPECT_FALSE(menu->soundOnSprite.Get()->activeSelf());
    menu->OnSoundBtnClick();
    EXPECT_TRUE(nlohmann::json::parse(StoredText()).at("SoundIsOn").get<bool>());
    EXPECT_FALSE(engine::SoundGroupManager::IsMuted());
    EXPECT_TRUE(menu->soundOnSprite.Get()->activeSelf());
    EXPECT_EQ(CountLogsContaining("[MainMenuUI::OnSoundBtnClick]"), 2);
}

TEST_F(Menus, VibrationIsSavedAndPulsesThroughTheHostOnlyWhenSwitchedOn) {
    LoadScreens();
    MainMenuUI* menu = Menu();
    // Vibration is on at first, so this click switches it off and must not pulse. The second click
    // switches it on and gives the single pulse counted below.
    menu->OnVibroBtnClick();
    EXPECT_FALSE(nlohmann::json::parse(StoredText()).at("vibroIsOn").get<bool>());
    EXPECT_EQ(host().CountOf("Vibrate"), 0u);
    EXPECT_TRUE(menu->vibroOffSprite.Get()->activeSelf());
    menu->OnVibroBtnClick();
    EXPECT_TRUE(GameData::Instance().vibroIsOn);
    EXPECT_EQ(host().CountOf("Vibrate"), 1u);
    EXPECT_EQ(CountLogsContaining("[MainMenuUI::OnVibroBtnClick]"), 2);
}

TEST_F(Menus, TheVipSwitchFlipsAndSavesTheVipMode) {
    LoadScreens();
    bool heard = false;
    // The handler keeps the value it is given, so heard turns true only if the event carries the
    // new mode.
    GameData::Instance().OnVipModeChanged.Subscribe(Menu(), [&heard](bool on) { heard = on; });
    Menu()->OnVipModeBtnClick();
    EXPECT_TRUE(heard);
    EXPECT_TRUE(GameData::Instance().VipModeEnabled());
    EXPECT_TRUE(nlohmann::json::parse(StoredText()).at("VipModeEnabled").get<bool>());
}

TEST_F(Menus, PlayStartsTheGame) {
    LoadScreens();
    Menu()->OnPlayClick();
    EXPECT_EQ(manager->CurrentState(), bottle::BottleGameManager::State::GamePlay);
    EXPECT_EQ(host().CountOf("ShowYS"), 1u); // the attempt has started
}

// The parameter chooses the way out: true for the back key, false for the home button.
class WaysToTheHub : public Menus, public testing::WithParamInterface<bool> {};

TEST_P(WaysToTheHub, TheHomeButtonAndTheBackKeyLeaveForTheHub) {
    LoadScreens();
    if (GetParam()) {
        engine::Input::InjectKeyDown("Escape");
        // One step between key down and key up lets the menu see the press.
        Step(1);
        engine::Input::InjectKeyUp("Escape");
    } else {
        Menu()->OnSettingsBtnClick();
    }
    Step(2);
    // Both ways must pass through the same handler, which the log line shows; HubMarker then shows
    // that the hub scene has been reached.
    EXPECT_TRUE(HasLog("[MainMenuUI::OnSettingsBtnClick]"));
    EXPECT_NE(engine::GameObject::Find("HubMarker"), nullptr);
}

// testing::Bool gives false and true, so the suite runs once for each way out.
INSTANTIATE_TEST_SUITE_P(Menus, WaysToTheHub, testing::Bool(), [](const testing::TestParamInfo<bool>& param) {
    return std::string(param.param ? "BackKey" : "HomeButton");
});

} // namespace
} // namespace bottle_ui_tests
