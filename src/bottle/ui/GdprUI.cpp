/*
 * Runs the consent dialog as a set of pages of which ShowPage keeps one active. OnAwake hides the
 * pages, indexes them by type and loads the stored choices into the toggles. ApplyGdpr saves the
 * toggles and either finishes or moves to the warning, and IgnoreWarning finishes from there. Both
 * ways out meet in FinishGdpr.
 */
#include "bottle/ui/GdprUI.h"

#include "bottle/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace bottle {

const std::vector<std::pair<std::string, GdprUI::PageType>>& GdprPageTypeNames() {
    static const std::vector<std::pair<std::string, GdprUI::PageType>> names = {
        {"Welcome", GdprUI::PageType::Welcome},
        {"Description", GdprUI::PageType::Description},
        {"Select", GdprUI::PageType::Select},
        {"Warning", GdprUI::PageType::Warning},
    };
    return names;
}

GdprUI::GdprUI() {
    AddHandler("ShowBegin", [this] { ShowBegin(); });
    AddHandler("ShowDescriptionPage", [this] { ShowDescriptionPage(); });
    AddHandler("ShowSelectPage", [this] { ShowSelectPage(); });
    AddHandler("ShowWarningPage", [this] { ShowWarningPage(); });
    AddHandler("ApplyGdpr", [this] { ApplyGdpr(); });
    AddHandler("IgnoreWarning", [this] { IgnoreWarning(); });
    AddHandler("FinishGdpr", [this] { FinishGdpr(); });
}

// Pages without a body are left out of pagesDict, and of two pages with the same type the later
// one is kept. This must run before ShowPage, which finds its pages in that map.
void GdprUI::OnAwake() {
    for (const GdprPage& page : pages) {
        if (engine::GameObject* body = page.body.Get()) {
            body->SetActive(false);
            pagesDict[page.type] = body;
        }
    }
    const GameData& data = GameData::Instance();
    if (engine::Toggle* toggle = analyticsToggle.Get()) {
        toggle->SetIsOnWithoutNotify(data.AnalyticsConsent);
    }
    if (engine::Toggle* toggle = advertisingToggle.Get()) {
        toggle->SetIsOnWithoutNotify(data.AdvertisingConsent);
    }
}

// Until the record marks the dialog as shown, the player starts at the welcome page; afterwards
// directly at the choice.
void GdprUI::ShowBegin() {
    ShowPage(GameData::Instance().ConsentDialogShown ? PageType::Select : PageType::Welcome);
}

void GdprUI::SetPageShown(PageType type, bool shown) {
    auto it = pagesDict.find(type);
    if (it == pagesDict.end() || it->second.Get() == nullptr) {
        engine::Log::Error("[GdprUI] no page object for page {}", static_cast<int>(type));
        return;
    }
    it->second.Get()->SetActive(shown);
}

// The old page is hidden before the new one is shown, so asking for the current page again leaves
// it visible. The check on currentPage avoids an error log for a page that was never registered.
void GdprUI::ShowPage(PageType type) {
    if (pagesDict.count(currentPage) != 0) {
        SetPageShown(currentPage, false);
    }
    currentPage = type;
    SetPageShown(type, true);
}

// A missing toggle counts as no consent. The choices are saved before the branch, so a refusal is
// already stored when the warning appears, and IgnoreWarning has nothing left to write.
void GdprUI::ApplyGdpr() {
    GameData& data = GameData::Instance();
    const engine::Toggle* analytics = analyticsToggle.Get();
    const engine::Toggle* advertising = advertisingToggle.Get();
    data.AnalyticsConsent = analytics != nullptr && analytics->isOn();
    data.AdvertisingConsent = advertising != nullptr && advertising->isOn();
    data.Save();
    if (data.AnalyticsConsent && data.AdvertisingConsent) {
        engine::Log::Info("GDPR ANALYTICS AND ADVERTISING ENABLED");
        FinishGdpr();
    } else {
        engine::Log::Info("GDPR ANALYTICS OR ADVERTISING DISABLED");
        ShowWarningPage();
    }
}

void GdprUI::IgnoreWarning() {
    engine::Log::Info("IGNORE GDPR WARNING");
    FinishGdpr();
}

// Subscribers are told after GoBack has been called, so a screen they open is requested after this
// one was asked to leave.
void GdprUI::FinishGdpr() {
    GoBack();
    consentDialogShown_.Invoke();
}

} // namespace bottle
