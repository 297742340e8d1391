#pragma once
// ScreenFields: the prefab fields every screen (WindowUI) carries, followed by a screen's own, so each
// screen's registration lists only what it adds.
#include "bottle/ui/EScreenType.h"
#include "bottle/ui/UIEventList.h"
#include "bottle/ui/WindowUI.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/PrefabField.h"

#include <utility>

namespace bottle {

/// The base screen's fields first, as every screen template lists them, then own.
template <class T>
engine::ComponentRegistry::FieldTable<T> ScreenFields(engine::ComponentRegistry::FieldTable<T> own) {
    using namespace engine::PrefabField;
    engine::ComponentRegistry::FieldTable<T> fields = {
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

} // namespace bottle
