// The UI components' field tables. A RectTransform's fields apply in table order after the whole tree is
// built and parents before children, so every rectangle is placed in its parent's final rectangle; the
// anchored position comes last because setting the anchors moves the rectangle. Sections: codecs, tables.
#include "engine/runtime/UIComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// ---- codecs --------------------------------------------------------------------------------------------

template <> struct PrefabCodec<UIPadding> {
    // Describes the UI components to the prefab loader as named field tables, so canvases,
    // graphics, controls and layout groups can be built from data and saved again. Three templates
    // put the fields of a shared base class (Graphic, Selectable or LayoutGroup) ahead of a
    // component's own. Simple values are written straight to members; those that need the
    // component to react go through its setters. Since fields apply in table order, a setter
    // placed late sees the values listed before it, which the rectangle, toggle and slider tables
    // use.
    static UIPadding Read(const PrefabValue& value) {
        // Lists the keys a padding may have. They are the same four that Write produces, so both
        // lists have to change together.
        value.RequireObjectOf({"left", "right", "top", "bottom"});
        // Begins with UIPadding's own defaults, which stand for the sides the prefab does not
        // give.
        UIPadding padding;
        // Reads one side into the member passed by reference and leaves it alone when the key is
        // absent: {"left": 8} changes only left. A value of the wrong type is described as, for
        // example, "left of" followed by the padding's own description.
        const auto side = [&](const char* name, float& out) {
            if (value.HasMember(name)) {
                out = value.Member(name, fmt::format("{} of {}", name, value.what())).AsFloat();
            }
        };
        side("left", padding.left);
        side("right", padding.right);
        side("top", padding.top);
        side("bottom", padding.bottom);
        return padding;
    }
    // Writes the four sides even when they equal the defaults, so a saved padding does not change
    // if UIPadding's defaults do.
    static nlohmann::json Write(const UIPadding& p) {
        return {{"left", PrefabField::WriteFloat(p.left)},
                {"right", PrefabField::WriteFloat(p.right)},
                {"top", PrefabField::WriteFloat(p.top)},
                {"bottom", PrefabField::WriteFloat(p.bottom)}};
    }
};

namespace {

using PrefabField::Property;

/// The fields every graphic has, then its own.
template <class T> ComponentRegistry::FieldTable<T> UIGraphicFields(ComponentRegistry::FieldTable<T> own) {
    // Typed on Graphic and placed in the table of T, so Image and Text share one definition. The
    // key is spelled "color" here, while the render components use "colour"; prefabs depend on
    // both spellings.
    ComponentRegistry::FieldTable<T> fields = {
        {"color", PrefabField::Colour(&Graphic::color)},
        {"raycastTarget", PrefabField::Bool(&Graphic::raycastTarget)},
    };
    // The table was taken by value, so its entries can be moved out. Image, for example, ends up
    // with color and raycastTarget followed by its eight own fields.
    for (auto& field : own) {
        fields.push_back(std::move(field));
    }
    return fields;
}

/// The fields every control has, then its own.
template <class T> ComponentRegistry::FieldTable<T> UISelectableFields(ComponentRegistry::FieldTable<T> own) {
    // The interactable flag comes last of the shared fields because it goes through a setter: by
    // then the target graphic and the three state colours are in place for it to use.
    ComponentRegistry::FieldTable<T> fields = {
        {"targetGraphic", PrefabField::Reference(&Selectable::targetGraphic)},
        {"normalColor", PrefabField::Colour(&Selectable::normalColor)},
        {"pressedColor", PrefabField::Colour(&Selectable::pressedColor)},
        {"disabledColor", PrefabField::Colour(&Selectable::disabledColor)},
        {"interactable", Property<Selectable, bool>(&Selectable::interactable, &Selectable::SetInteractable)},
    };
    // The control's own fields follow the shared ones, so the setters of isOn and value run on a
    // control whose graphic, colours and interactable state are already set.
    for (auto& field : own) {
        fields.push_back(std::move(field));
    }
    return fields;
}

/// The fields every layout group has, then its own.
template <class T> ComponentRegistry::FieldTable<T> UILayoutFields(ComponentRegistry::FieldTable<T> own) {
    // The padding goes through the UIPadding codec, which therefore has to stay above this code: a
    // specialisation must be declared before the first use that would instantiate it.
    ComponentRegistry::FieldTable<T> fields = {
        {"padding", PrefabField::Member(&LayoutGroup::padding)},
        {"childAlignment", PrefabField::Vec2(&LayoutGroup::childAlignment)},
    };
    // Appending keeps padding and childAlignment first in the three layout tables, with the
    // group's own spacing and sizing fields after them.
    for (auto& field : own) {
        fields.push_back(std::move(field));
    }
    return fields;
}

// Private to this file. The render components keep a table of their own for the same enum, so a
// new shape has to be added in both places to be usable from both kinds of prefab entry.
const PrefabField::EnumNames<ESpriteShape> UI_SHAPES = {{"Rect", ESpriteShape::Rect},
                                                        {"RoundedRect", ESpriteShape::RoundedRect},
                                                        {"Circle", ESpriteShape::Circle},
                                                        {"Ring", ESpriteShape::Ring}};

} // namespace

// ---- tables --------------------------------------------------------------------------------------------

void RegisterUIComponents() {
    using namespace PrefabField;
    // Registered with RegisterTransform, where the other components here use Register. The order
    // of the rows is part of the behaviour: with the position ahead of the anchors, a later anchor
    // change would move the rectangle away from the place just set. Keep new fields that affect
    // the rectangle above anchoredPosition.
    ComponentRegistry::RegisterTransform<RectTransform>(
        "RectTransform",
        {
            {"anchorMin",
             Property<RectTransform, glm::vec2>(&RectTransform::anchorMin, &RectTransform::SetAnchorMin)},
            {"anchorMax",
             Property<RectTransform, glm::vec2>(&RectTransform::anchorMax, &RectTransform::SetAnchorMax)},
            {"pivot", Property<RectTransform, glm::vec2>(&RectTransform::pivot, &RectTransform::SetPivot)},
            {"sizeDelta",
             Property<RectTransform, glm::vec2>(&RectTransform::sizeDelta, &RectTransform::SetSizeDelta)},
            {"anchoredPosition", Property<RectTransform, glm::vec2>(&RectTransform::anchoredPosition,
                                                                    &RectTransform::SetAnchoredPosition)},
        });
    // The fields are plain members, so loading them triggers no setter. worldCamera is a reference
    // to another component rather than a value held in the canvas entry.
    ComponentRegistry::Register<Canvas>(
        "Canvas", {
                      {"renderMode", Enum(&Canvas::renderMode,
                                          {{"ScreenSpaceOverlay", ECanvasRenderMode::ScreenSpaceOverlay},
                                           {"ScreenSpaceCamera", ECanvasRenderMode::ScreenSpaceCamera}})},
                      {"worldCamera", Reference(&Canvas::worldCamera)},
                      {"planeDistance", Float(&Canvas::planeDistance)},
                      {"sortingOrder", Int(&Canvas::sortingOrder)},
                      {"overrideSorting", Bool(&Canvas::overrideSorting)},
                      {"referenceResolution", Vec2(&Canvas::referenceResolution)},
                      {"matchWidthOrHeight", Float(&Canvas::matchWidthOrHeight)},
                  });
    ComponentRegistry::Register<CanvasGroup>(
        "CanvasGroup", {
                           {"alpha", Float(&CanvasGroup::alpha)},
                           {"interactable", Bool(&CanvasGroup::interactable)},
                           {"blocksRaycasts", Bool(&CanvasGroup::blocksRaycasts)},
                           {"ignoreParentGroups", Bool(&CanvasGroup::ignoreParentGroups)},
                       });
    // The shape takes its names from UI_SHAPES, while the fill names belong to this table alone.
    // As graphic fields come first, the colour is set before the shape and fill.
    ComponentRegistry::Register<Image>(
        "Image", UIGraphicFields<Image>({
                     {"shape", Enum(&Image::shape, UI_SHAPES)},
                     {"cornerRadius", Float(&Image::cornerRadius)},
                     {"fillMethod", Enum(&Image::fillMethod, {{"None", EImageFill::None},
                                                              {"Horizontal", EImageFill::Horizontal},
                                                              {"Radial360", EImageFill::Radial360}})},
                     {"fillAmount", Float(&Image::fillAmount)},
                     {"fillOrigin", Float(&Image::fillOrigin)},
                     {"fillClockwise", Bool(&Image::fillClockwise)},
                     {"flipX", Bool(&Image::flipX)},
                     {"flipY", Bool(&Image::flipY)},
                 }));
    // Only the text itself goes through a setter; size, alignment, wrapping and spacing are
    // written straight to members, and after the text. The lambda around the getter returns the
    // string by value, as the field type asks.
    ComponentRegistry::Register<Text>(
        "Text",
        UIGraphicFields<Text>({
            {"text", Property<Text, std::string>([](const Text& t) { return t.text(); }, &Text::SetText)},
            {"fontSize", Int(&Text::fontSize)},
            {"alignment", Enum(&Text::alignment, {{"UpperLeft", ETextAnchor::UpperLeft},
                                                  {"UpperCenter", ETextAnchor::UpperCenter},
                                                  {"UpperRight", ETextAnchor::UpperRight},
                                                  {"MiddleLeft", ETextAnchor::MiddleLeft},
                                                  {"MiddleCenter", ETextAnchor::MiddleCenter},
                                                  {"MiddleRight", ETextAnchor::MiddleRight},
                                                  {"LowerLeft", ETextAnchor::LowerLeft},
                                                  {"LowerCenter", ETextAnchor::LowerCenter},
                                                  {"LowerRight", ETextAnchor::LowerRight}})},
            {"wrap", Bool(&Text::wrap)},
            {"lineSpacing", Float(&Text::lineSpacing)},
        }));
    // A button adds nothing of its own: the empty list leaves exactly the five shared control
    // fields. What a click does is not part of this table.
    ComponentRegistry::Register<Button>("Button", UISelectableFields<Button>({}));
    // The state is set through the setter that does not notify, so loading a saved toggle is not
    // reported as a change. It follows the graphic reference, so that graphic is already linked
    // when the setter runs.
    ComponentRegistry::Register<Toggle>(
        "Toggle", UISelectableFields<Toggle>({
                      {"graphic", Reference(&Toggle::graphic)},
                      {"isOn", Property<Toggle, bool>(&Toggle::isOn, &Toggle::SetIsOnWithoutNotify)},
                  }));
    // The value has to stay last. Its setter then sees the final range, the whole-number flag and
    // both linked rectangles: with minValue 10, maxValue 50 and value 30, it works with 10..50 and
    // not with the slider's defaults. Like the toggle, it uses the setter that does not notify.
    ComponentRegistry::Register<Slider>(
        "Slider", UISelectableFields<Slider>({
                      {"minValue", Float(&Slider::minValue)},
                      {"maxValue", Float(&Slider::maxValue)},
                      {"wholeNumbers", Bool(&Slider::wholeNumbers)},
                      {"fillRect", Reference(&Slider::fillRect)},
                      {"handleRect", Reference(&Slider::handleRect)},
                      {"value", Property<Slider, float>(&Slider::value, &Slider::SetValueWithoutNotify)},
                  }));
    // The layout runs along the width, so the flags differ per axis: height is the side the group
    // may control, and width the one it may expand.
    ComponentRegistry::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup",
        UILayoutFields<HorizontalLayoutGroup>({
            {"spacing", Float(&HorizontalLayoutGroup::spacing)},
            {"childControlHeight", Bool(&HorizontalLayoutGroup::childControlHeight)},
            {"childForceExpandWidth", Bool(&HorizontalLayoutGroup::childForceExpandWidth)},
        }));
    // The mirror of the horizontal table, with the axes swapped: width is controlled and height
    // expanded. The field names differ accordingly, so changing a prefab from one group to the
    // other means renaming these two keys.
    ComponentRegistry::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup",
        UILayoutFields<VerticalLayoutGroup>({
            {"spacing", Float(&VerticalLayoutGroup::spacing)},
            {"childControlWidth", Bool(&VerticalLayoutGroup::childControlWidth)},
            {"childForceExpandHeight", Bool(&VerticalLayoutGroup::childForceExpandHeight)},
        }));
    // Spacing is a Vec2 here, one gap per axis, while the horizontal and vertical groups take a
    // single number under the same key. A spacing value can therefore not be copied between them
    // unchanged.
    ComponentRegistry::Register<GridLayoutGroup>(
        "GridLayoutGroup", UILayoutFields<GridLayoutGroup>({
                               {"cellSize", Vec2(&GridLayoutGroup::cellSize)},
                               {"spacing", Vec2(&GridLayoutGroup::spacing)},
                               {"constraintCount", Int(&GridLayoutGroup::constraintCount)},
                           }));
    // Has no base-class fields to prepend, so its table is given directly instead of through one
    // of the templates.
    ComponentRegistry::Register<FitInParent>("FitInParent",
                                             {
                                                 {"designSize", Vec2(&FitInParent::designSize)},
                                                 {"shrinkOnly", Bool(&FitInParent::shrinkOnly)},
                                             });
    // The delegate is code (a component of the same template sets itself); the rest is data.
    ComponentRegistry::Register<RecyclingScroller>(
        "RecyclingScroller", {
                                 {"spacing", Float(&RecyclingScroller::spacing)},
                                 {"snapping", Bool(&RecyclingScroller::snapping)},
                                 {"snapWatchOffset", Float(&RecyclingScroller::snapWatchOffset)},
                                 {"snapJumpToOffset", Float(&RecyclingScroller::snapJumpToOffset)},
                                 {"snapCellCenterOffset", Float(&RecyclingScroller::snapCellCenterOffset)},
                                 {"snapTweenTime", Float(&RecyclingScroller::snapTweenTime)},
                                 {"pageSwipeFraction", Float(&RecyclingScroller::pageSwipeFraction)},
                             });
}

} // namespace engine
