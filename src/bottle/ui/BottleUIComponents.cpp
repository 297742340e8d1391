// The field tables of the bottle game's screen components. Sections: shared fields, screen manager and
// base screens.
#include "bottle/ui/BottleUIComponents.h"

#include "bottle/ui/LocalizedText.h"
#include "bottle/ui/ShopComponents.h"
#include "bottle/ui/UIButtonCalls.h"
#include "bottle/ui/UIManager.h"
#include "bottle/ui/WaitingScreen.h"
#include "bottle/ui/WindowUI.h"

#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"

namespace bottle {

namespace {

using engine::ComponentRegistry;
using namespace engine::PrefabField;

// ---- shared fields -------------------------------------------------------------------------------------

/// The fields of every screen, then the screen's own.
template <class T> ComponentRegistry::FieldTable<T> ScreenFields(ComponentRegistry::FieldTable<T> own) {
    ComponentRegistry::FieldTable<T> fields = {
        {"screenType", Enum(&WindowUI::screenType, ScreenTypeNames())},
        {"rootView", Reference(&WindowUI::rootView)},
        {"hideBegin", EventListField(&WindowUI::hideBegin)},
        {"showBegin", EventListField(&WindowUI::showBegin)},
        {"animatorUI", Reference(&WindowUI::animatorUI)},
    };
    for (auto& field : own) {
        fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace

// ---- screen manager and base screens -------------------------------------------------------------------

void RegisterBottleUIComponents() {
    ComponentRegistry::Register<UIButtonCalls>("UIButtonCalls",
                                               {{"onClick", EventListField(&UIButtonCalls::onClick)}});
    ComponentRegistry::Register<LocalizedText>("LocalizedText", {{"key", String(&LocalizedText::key)}});
    ComponentRegistry::Register<WindowUI>("WindowUI", ScreenFields<WindowUI>({}));
    ComponentRegistry::Register<WaitingScreen>("WaitingScreen", ScreenFields<WaitingScreen>({}));
    ComponentRegistry::Register<UIManager>("UIManager",
                                           {
                                               {"screensRoot", Reference(&UIManager::screensRoot)},
                                               {"hudRoot", Reference(&UIManager::hudRoot)},
                                               {"waitingRoot", Reference(&UIManager::waitingRoot)},
                                           });
    RegisterShopComponents();
}

} // namespace bottle
