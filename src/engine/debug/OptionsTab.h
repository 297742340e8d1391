#pragma once
// OptionsTab: draws an OptionsContainer with Dear ImGui, one collapsing header per category (in the
// container's order), each property as a slider over its range (a checkbox for on/off values) labelled by
// its display name, then the category's actions as buttons. Every edit goes through OptionsContainer::Set,
// so the range holds whatever the widget reports. Call between ImGui::NewFrame and ImGui::Render.
namespace engine {

class OptionsContainer;

class OptionsTab {
public:
    /// Draws the entries into the current ImGui window; a null container draws a one-line note.
    static void Draw(const OptionsContainer* options);

private:
    static void DrawProperty(const OptionsContainer& options, const struct OptionProperty& property);
};

} // namespace engine
