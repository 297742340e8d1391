// The consent screen on the game's scene (its template as shipped): the pages, what applying stores and
// logs, the warning and its way out, and the banner.
#include "ScreensWorld.h"

#include "bottle/ui/DebugOptions.h"
#include "bottle/ui/GdprUI.h"
#include "bottle/ui/GdprWarning.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace bottle_ui_tests {
namespace {

using bottle::EScreenType;
using bottle::GameData;
using bottle::GdprUI;
using Page = GdprUI::PageType;
using Types = std::vector<EScreenType>;

class GdprTest : public ScreensWorld {
protected:
    // Opens the screen through the debug option, then lets one step pass before the screen is
    // looked up.
    GdprUI& Open() {
        bottle::DebugOptions::Current().ShowGdprScreen();
        Step(1);
        GdprUI* ui = Screen<GdprUI>();
        EXPECT_NE(ui, nullptr);
        return *ui;
    }

    /// The page objects switched on now.
    static std::vector<Page> ShownPages(const GdprUI& ui) {
        // Returns a list rather than one page, so that two pages switched on together, or none,
        // fail the comparison. Entries whose object is gone are skipped.
        std::vector<Page> shown;
        for (const auto& [type, body] : ui.pagesDict) {
            if (body.Get() != nullptr && body.Get()->activeSelf()) {
                shown.push_back(type);
            }
        }
        return shown;
    }
};

TEST_F(GdprTest, OpeningTwiceShowsTheWelcomePageBothTimes) {
    LoadScreens();
    GdprUI& ui = Open();
    EXPECT_EQ(StackTypes(), (Types{EScreenType::MainMenuScreen, EScreenType::GdprScreen}));
    EXPECT_EQ(ShownPages(ui), std::vector<Page>{Page::Welcome});
    // Leaves the screen on its warning page, so that the second opening has to switch back to
    // Welcome by itself.
    ui.ShowSelectPage();
    ui.ShowWarningPage();
    bottle::UIManager::GoBack();
    Open();
    EXPECT_EQ(ShownPages(ui), std::vector<Page>{Page::Welcome});
}

// One pair of answers with the log text it must produce. closes is true only when both answers are
// yes; otherwise the warning page comes first.
struct ApplyCase {
    const char* name;
    bool analytics;
    bool advertising;
    const char* log;
    bool closes;
};

class GdprApply : public GdprTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(GdprApply, StoresBothAnswersThenClosesOrWarns) {
    const ApplyCase& c = GetParam();
    LoadScreens();
    GdprUI& ui = Open();
    int finished = 0;
    // Subscribed before anything is applied, so that an event fired too early is counted as well.
    auto connection = GdprUI::OnConsentDialogShownEvent.Subscribe([&] { ++finished; });
    ui.ShowSelectPage();
    // Both switches are set explicitly, because they start from the stored answers.
    ui.analyticsToggle.Get()->SetIsOn(c.analytics);
    ui.advertisingToggle.Get()->SetIsOn(c.advertising);
    ui.ApplyGdpr();
    // The answers are stored before the warning is dealt with, so a refusal is already on record
    // while the warning page is showing.
    EXPECT_EQ(StoredJson()["AnalyticsConsent"], c.analytics);
    EXPECT_EQ(StoredJson()["AdvertisingConsent"], c.advertising);
    EXPECT_TRUE(HasLog(c.log));
    if (c.closes) {
        EXPECT_EQ(StackTypes(), Types{EScreenType::MainMenuScreen});
        EXPECT_EQ(finished, 1);
    } else {
        EXPECT_EQ(ShownPages(ui), std::vector<Page>{Page::Warning});
        // The dialog does not count as finished while the warning is up; ignoring the warning
        // closes the screen and raises the event, once in total.
        EXPECT_EQ(finished, 0);
        ui.IgnoreWarning();
        EXPECT_TRUE(HasLog("IGNORE GDPR WARNING"));
        EXPECT_EQ(StackTypes(), Types{EScreenType::MainMenuScreen});
        EXPECT_EQ(finished, 1);
    }
    // The handler refers to a local counter, so it is removed before that counter goes out of
    // scope.
    connection.Disconnect();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GdprApply,
    ::testing::Values(ApplyCase{"BothOn", true, true, "GDPR ANALYTICS AND ADVERTISING ENABLED", true},
                      ApplyCase{"AnalyticsOff", false, true, "GDPR ANALYTICS OR ADVERTISING DISABLED", false},
                      ApplyCase{"AdvertisingOff", true, false, "GDPR ANALYTICS OR ADVERTISING DISABLED",
                                false},
                      ApplyCase{"BothOff", false, false, "GDPR ANALYTICS OR ADVERTISING DISABLED", false}),
    [](const ::testing::TestParamInfo<ApplyCase>& p) { return std::string(p.param.name); });

TEST_F(GdprTest, TheSwitchesStartFromTheStoredAnswers) {
    // The two answers differ, so switches wired the wrong way round would be caught. They are set
    // before the screens load.
    GameData::Instance().AnalyticsConsent = true;
    GameData::Instance().AdvertisingConsent = false;
    LoadScreens();
    GdprUI& ui = Open();
    EXPECT_TRUE(ui.analyticsToggle.Get()->isOn());
    EXPECT_FALSE(ui.advertisingToggle.Get()->isOn());
}

TEST_F(GdprTest, TheBannerPushesTheInterfaceDownByItsHeightAndOpensTheScreenOnAClick) {
    LoadScreens();
    auto* ui = engine::GameObject::Create<engine::RectTransform>("Interface");
    auto& uiRect = static_cast<engine::RectTransform&>(ui->transform());
    // Stretched over its whole parent, the interface has offsetMax as the distance of its upper
    // right corner from the parent's, so a negative y means that the top edge has moved down.
    uiRect.SetAnchors({0, 0}, {1, 1});
    auto* bannerObject = engine::GameObject::Create<engine::RectTransform>("Banner");
    auto& bannerRect = static_cast<engine::RectTransform&>(bannerObject->transform());
    bannerRect.SetSizeDelta({600, 140});
    auto* banner = bannerObject->AddComponent<bottle::GdprWarning>();
    // The banner is put together in code, so the references it works with are set by hand before
    // Show.
    banner->parentTransform = &bannerRect;
    banner->thisRoot = bannerObject;
    banner->uiRoot = &uiRect;
    ASSERT_EQ(bottle::GdprWarning::Instance(), banner);

    banner->Show();
    // The banner is 140 high, so the top edge moves down by 140; the click hides the banner and
    // brings the edge back to 0.
    EXPECT_FLOAT_EQ(uiRect.offsetMax().y, -140.0f);
    banner->OnPointerClick({});
    EXPECT_FALSE(bannerObject->activeSelf());
    EXPECT_FLOAT_EQ(uiRect.offsetMax().y, 0.0f);
    EXPECT_EQ(StackTypes(), (Types{EScreenType::MainMenuScreen, EScreenType::GdprScreen}));
}

} // namespace
} // namespace bottle_ui_tests
