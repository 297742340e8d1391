/*
 * Turns groups of options into ImGui widgets each frame, keeping no state of its own. Draw walks
 * the groups and hands the properties of the open ones to DrawProperty, which reads the current
 * value, shows a widget for its kind and calls Set only on a frame when the user changes it.
 */
#include "engine/debug/OptionsTab.h"

#include "engine/debug/OptionsContainer.h"

#include <imgui.h>

namespace engine {

void OptionsTab::Draw(const OptionsContainer* options) {
    if (options == nullptr) {
        ImGui::TextUnformatted("No options are registered.");
        return;
    }
    for (const OptionGroup& group : options->Groups()) {
        // Scopes the widget ids to the category, so two groups may hold entries with the same
        // label without ImGui mixing them up.
        ImGui::PushID(group.category.c_str());
        if (ImGui::CollapsingHeader(group.category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            for (const OptionProperty* property : group.properties) {
                DrawProperty(*options, *property);
            }
            for (const OptionAction* action : group.actions) {
                if (ImGui::Button(action->displayName.c_str())) {
                    options->Invoke(action->name);
                }
            }
        }
        ImGui::PopID();
    }
}

void OptionsTab::DrawProperty(const OptionsContainer& options, const OptionProperty& property) {
    // A property without a getter has no value to show, so it gets no widget.
    if (!property.get) {
        return;
    }
    const OptionValue value = property.get();
    const char* label = property.displayName.c_str();
    switch (property.kind) {
    case EOptionKind::Bool: {
        bool on = std::get<bool>(value);
        if (ImGui::Checkbox(label, &on)) {
            options.Set(property.name, on);
        }
        break;
    }
    case EOptionKind::Int: {
        int v = std::get<int>(value);
        if (ImGui::SliderInt(label, &v, static_cast<int>(property.min), static_cast<int>(property.max))) {
            options.Set(property.name, v);
        }
        break;
    }
    case EOptionKind::Float: {
        float v = std::get<float>(value);
        if (ImGui::SliderFloat(label, &v, property.min, property.max, "%.3f")) {
            options.Set(property.name, v);
        }
        break;
    }
    }
}

} // namespace engine
