// The field tables of the bottle game's screen components. Sections: screen manager and
// base screens, menus and end-of-level screens, helpers.
#include "bottle/ui/BottleUIComponents.h"

#include "bottle/ui/BottleGamePlayUI.h"
#include "bottle/ui/FlyingsGems.h"
#include "bottle/ui/GameNameReplacer.h"
#include "bottle/ui/GameOverUI.h"
#include "bottle/ui/GemParticlesGraphic.h"
#include "bottle/ui/GemsRewardButton.h"
#include "bottle/ui/LevelNumberLabel.h"
#include "bottle/ui/LevelProgressUI.h"
#include "bottle/ui/LocalizedText.h"
#include "bottle/ui/MainMenuUI.h"
#include "bottle/ui/MuteController.h"
#include "bottle/ui/ScreenFields.h"
#include "bottle/ui/SecondChanceScreen.h"
#include "bottle/ui/SettingsPanel.h"
#include "bottle/ui/ShopComponents.h"
#include "bottle/ui/TextUrl.h"
#include "bottle/ui/UIButtonCalls.h"
#include "bottle/ui/UIManager.h"
#include "bottle/ui/VipReminderScreen.h"
#include "bottle/ui/WaitingScreen.h"
#include "bottle/ui/WindowUI.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bottle {

namespace {

using engine::ComponentRegistry;
using namespace engine::PrefabField;

// Each entry ties a key in the template data to the C++ member it fills. The compiler checks the
// member pointer but not the key: a member can be renamed freely while its key stays, whereas a
// changed key no longer matches templates that still use the old one.
void RegisterScreens() {
    // Keys belong to one component, so screens can share them without clashing: diamondsValueText
    // also appears under SecondChanceScreen and GameOverUI, each time filling that class's own
    // member.
    ComponentRegistry::Register<MainMenuUI>(
        "MainMenuUI", ScreenFields<MainMenuUI>({
                          {"topPanelRectTr", Reference(&MainMenuUI::topPanelRectTr)},
                          {"diamondsValueText", Reference(&MainMenuUI::diamondsValueText)},
                          {"settingsPanel", Reference(&MainMenuUI::settingsPanel)},
                          {"enoughMoneyIconRoot", Reference(&MainMenuUI::enoughMoneyIconRoot)},
                          {"soundIcon", Reference(&MainMenuUI::soundIcon)},
                          {"soundOnSprite", Reference(&MainMenuUI::soundOnSprite)},
                          {"soundOffSprite", Reference(&MainMenuUI::soundOffSprite)},
                          {"vibroIcon", Reference(&MainMenuUI::vibroIcon)},
                          {"vibroOnSprite", Reference(&MainMenuUI::vibroOnSprite)},
                          {"vibroOffSprite", Reference(&MainMenuUI::vibroOffSprite)},
                      }));
    // The levelProgress key here links this screen to another object. LevelProgressUI below has a
    // levelProgress key of its own, and the two are independent.
    ComponentRegistry::Register<BottleGamePlayUI>(
        "BottleGamePlayUI", ScreenFields<BottleGamePlayUI>({
                                {"levelProgress", Reference(&BottleGamePlayUI::levelProgress)},
                                {"gemsLabel", Reference(&BottleGamePlayUI::gemsLabel)},
                            }));
    // The entry's helper has to suit the member's type: Reference for the links to other objects,
    // Float for the two timing values. A new tuning number needs its own Float entry here before a
    // template can set it.
    ComponentRegistry::Register<SecondChanceScreen>(
        "SecondChanceScreen",
        ScreenFields<SecondChanceScreen>({
            {"noThanksBtn", Reference(&SecondChanceScreen::noThanksBtn)},
            {"diamondsValueText", Reference(&SecondChanceScreen::diamondsValueText)},
            {"completePercentText", Reference(&SecondChanceScreen::completePercentText)},
            {"secondChanceRoot", Reference(&SecondChanceScreen::secondChanceRoot)},
            {"secondChanceTimeImage", Reference(&SecondChanceScreen::secondChanceTimeImage)},
            {"secondChanceTime", Float(&SecondChanceScreen::secondChanceTime)},
            {"showThanksDelay", Float(&SecondChanceScreen::showThanksDelay)},
        }));
    // The gem effect and the place it flies to are two separate references, so a template has to
    // fill both flyingGems and flyingGemsTarget.
    ComponentRegistry::Register<GameOverUI>(
        "GameOverUI", ScreenFields<GameOverUI>({
                          {"fadeAnimator", Reference(&GameOverUI::fadeAnimator)},
                          {"btnReward", Reference(&GameOverUI::btnReward)},
                          {"txtHeader", Reference(&GameOverUI::txtHeader)},
                          {"diamondsValueText", Reference(&GameOverUI::diamondsValueText)},
                          {"gemsLabel", Reference(&GameOverUI::gemsLabel)},
                          {"flyingGems", Reference(&GameOverUI::flyingGems)},
                          {"flyingGemsTarget", Reference(&GameOverUI::flyingGemsTarget)},
                      }));
    // This screen adds no fields of its own, but it still goes through ScreenFields like the other
    // screens, so that it is described to the loader in the same way as they are.
    ComponentRegistry::Register<VipReminderScreen>("VipReminderScreen", ScreenFields<VipReminderScreen>({}));
}

// The components here pass their field lists straight to Register, without ScreenFields, so a
// template can set just what each list names. A component that becomes a screen should move to the
// ScreenFields form used above.
void RegisterHelpers() {
    // The three buttons are separate references rather than a list, so a fourth button would need
    // a new member and a new entry. The last two entries are plain numbers read from the template.
    ComponentRegistry::Register<SettingsPanel>(
        "SettingsPanel", {
                             {"settingsBg", Reference(&SettingsPanel::settingsBg)},
                             {"soundButtonTransform", Reference(&SettingsPanel::soundButtonTransform)},
                             {"vibroButtonTransform", Reference(&SettingsPanel::vibroButtonTransform)},
                             {"thirdButtonTransform", Reference(&SettingsPanel::thirdButtonTransform)},
                             {"timeToShowPanel", Float(&SettingsPanel::timeToShowPanel)},
                             {"panelWidth", Float(&SettingsPanel::panelWidth)},
                         });
    ComponentRegistry::Register<LevelProgressUI>(
        "LevelProgressUI", {
                               {"labelA", Reference(&LevelProgressUI::labelA)},
                               {"labelB", Reference(&LevelProgressUI::labelB)},
                               {"levelProgress", Reference(&LevelProgressUI::levelProgress)},
                           });
    // The registered name and the class share the spelling FlyingsGems. Templates find the
    // component by this exact string, so correcting the spelling means changing the templates
    // along with it.
    ComponentRegistry::Register<FlyingsGems>(
        "FlyingsGems", {
                           {"thisTransform", Reference(&FlyingsGems::thisTransform)},
                           {"coinsParticles", Reference(&FlyingsGems::coinsParticles)},
                           {"particleSpeed", Float(&FlyingsGems::particleSpeed)},
                           {"flyingGemsLabel", Reference(&FlyingsGems::flyingGemsLabel)},
                           {"targetFrom", Reference(&FlyingsGems::targetFrom)},
                           {"targetTo", Reference(&FlyingsGems::targetTo)},
                       });
    // Registered by name alone: a template can attach the component, but this table offers no
    // fields to set on it. The same holds for LevelNumberLabel and TextUrl.
    ComponentRegistry::Register<MuteController>("MuteController");
    ComponentRegistry::Register<LevelNumberLabel>("LevelNumberLabel");
    // The outer braces are the field list and the inner pair is its single entry; both levels are
    // needed even for one field.
    ComponentRegistry::Register<GemsRewardButton>("GemsRewardButton",
                                                  {{"gemsSparks", Reference(&GemsRewardButton::gemsSparks)}});
    // One entry is a link to an object and the other is text, so they use different helpers
    // although they sit in one list.
    ComponentRegistry::Register<GameNameReplacer>("GameNameReplacer",
                                                  {
                                                      {"target", Reference(&GameNameReplacer::target)},
                                                      {"parameter", String(&GameNameReplacer::parameter)},
                                                  });
    ComponentRegistry::Register<TextUrl>("TextUrl");
    // The colour is a member of the engine::Graphic base, so the member pointer names that class
    // instead of GemParticlesGraphic. The key stays "color", whatever the spelling of the helper.
    ComponentRegistry::Register<GemParticlesGraphic>("GemParticlesGraphic",
                                                     {{"color", Colour(&engine::Graphic::color)}});
}

} // namespace

// ---- screen manager and base screens -------------------------------------------------------------------

void RegisterBottleUIComponents() {
    // The onClick member holds a list of events rather than one value, which is why it has its own
    // field helper.
    ComponentRegistry::Register<UIButtonCalls>("UIButtonCalls",
                                               {{"onClick", EventListField(&UIButtonCalls::onClick)}});
    ComponentRegistry::Register<LocalizedText>("LocalizedText", {{"key", String(&LocalizedText::key)}});
    ComponentRegistry::Register<WindowUI>("WindowUI", ScreenFields<WindowUI>({}));
    ComponentRegistry::Register<WaitingScreen>("WaitingScreen", ScreenFields<WaitingScreen>({}));
    // The manager gets three separate parents from the template: one for screens, one for the HUD
    // and one for the waiting screen.
    ComponentRegistry::Register<UIManager>("UIManager",
                                           {
                                               {"screensRoot", Reference(&UIManager::screensRoot)},
                                               {"hudRoot", Reference(&UIManager::hudRoot)},
                                               {"waitingRoot", Reference(&UIManager::waitingRoot)},
                                           });
    // The names registered here and in the two helpers above are all different, so the order of
    // these calls does not decide which entry wins. The shop's table comes last, so a name
    // repeated there would replace the one registered here.
    RegisterScreens();
    RegisterHelpers();
    RegisterShopComponents();
}

} // namespace bottle
