#pragma once
// GdprUI: the consent screen (EScreenType::GdprScreen). Its pages (welcome, description, choice, warning)
// are objects of the template, one shown at a time. On the choice page the player sets the analytics and
// advertising switches; applying stores both in the player record and closes the screen when both are on,
// otherwise shows the warning, from which the player may go on anyway. Finishing goes back and raises
// OnConsentDialogShownEvent.
#include "bottle/ui/WindowUI.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

namespace bottle {

class GdprUI : public WindowUI {
public:
    enum class PageType : std::int32_t { Welcome = 0, Description = 1, Select = 2, Warning = 3 };

    struct GdprPage {
        PageType type = PageType::Welcome;
        engine::Ref<engine::GameObject> body;
    };

    GdprUI();

    std::vector<GdprPage> pages;
    engine::Ref<engine::Toggle> analyticsToggle;
    engine::Ref<engine::Toggle> advertisingToggle;
    std::map<PageType, engine::Ref<engine::GameObject>> pagesDict;
    PageType currentPage = PageType::Welcome;

private:
    static inline engine::Event<> consentDialogShown_;

public:
    /// The consent flow finished (applied with both on, or the warning ignored).
    static inline engine::Sink<> OnConsentDialogShownEvent{consentDialogShown_};
    /// Forgets every subscriber (the engine's reset).
    static void ClearEvents() { consentDialogShown_.Clear(); }

    /// Select when the record says the dialog was shown, otherwise Welcome.
    void ShowBegin();
    void ShowPage(PageType type);
    void ShowDescriptionPage() { ShowPage(PageType::Description); }
    void ShowSelectPage() { ShowPage(PageType::Select); }
    void ShowWarningPage() { ShowPage(PageType::Warning); }
    void ApplyGdpr();
    void IgnoreWarning();
    void FinishGdpr();

protected:
    void OnAwake() override;

private:
    void SetPageShown(PageType type, bool shown);
};

/// The page type of a name ("Welcome") for the template; none for another name.
const std::vector<std::pair<std::string, GdprUI::PageType>>& GdprPageTypeNames();

} // namespace bottle
