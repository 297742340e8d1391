/*
 * Builds UI objects in code, with the larger helpers made from the smaller ones: images and texts
 * start from a rectangle at one anchor point, labels from a stretched one, and a button is an
 * image with an optional label inside. Children take their parent's layer when created, so the
 * layer set on the canvas object passes down as the tree is built.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& UIBuilder::Rect(GameObject& object) {
    // The cast is unchecked: the object must have been created with a RectTransform, as the
    // helpers here do.
    return static_cast<RectTransform&>(object.transform());
}

glm::vec4 UIBuilder::Hex(unsigned rgb, float alpha) {
    // 0xFF8000 becomes 1, 128 / 255 (about 0.502) and 0; bits above the lowest 24 are ignored.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Canvas* UIBuilder::MakeCanvas(const std::string& name, int sortingOrder) {
    auto* object = GameObject::Create<RectTransform>(name);
    object->SetLayer(5); // "UI"
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->UpdateLayout();
    return canvas;
}

GameObject* UIBuilder::MakeRect(Transform& parent, const std::string& name, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size) {
    auto* object = GameObject::Create<RectTransform>(name, &parent);
    object->SetLayer(parent.gameObject().layer());
    auto& rt = Rect(*object);
    // With both anchors on one point, the size delta is the full size and does not depend on the
    // parent's.
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return object;
}

GameObject* UIBuilder::MakeStretched(Transform& parent, const std::string& name, float margin) {
    auto* object = GameObject::Create<RectTransform>(name, &parent);
    object->SetLayer(parent.gameObject().layer());
    auto& rt = Rect(*object);
    rt.SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners, the size delta is added to the parent's size: a margin
    // of 10 gives -20 per axis, so a parent of 300 by 100 holds a rectangle of 280 by 80.
    rt.SetSizeDelta({-2 * margin, -2 * margin});
    rt.SetAnchoredPosition({0, 0});
    return object;
}

Image* UIBuilder::MakeImage(Transform& parent, const std::string& name, const UIImageDef& def) {
    auto* image = MakeRect(parent, name, def.anchor, def.position, def.size)->AddComponent<Image>();
    image->color = def.colour;
    image->shape = def.shape;
    image->cornerRadius = def.radius;
    return image;
}

namespace {
// Shared by MakeText and MakeLabel, which therefore differ only in how their rectangle is placed.
Text* SetUpLabel(Text* label, const std::string& text, int fontSize, glm::vec4 colour,
                 ETextAnchor alignment) {
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = alignment;
    return label;
}
} // namespace

Text* UIBuilder::MakeText(Transform& parent, const std::string& name, const UITextDef& def) {
    auto* label = MakeRect(parent, name, def.anchor, def.position, def.size)->AddComponent<Text>();
    return SetUpLabel(label, def.text, def.fontSize, def.colour, def.alignment);
}

Text* UIBuilder::MakeLabel(Transform& parent, const std::string& name, const UILabelDef& def) {
    auto* label = MakeStretched(parent, name)->AddComponent<Text>();
    return SetUpLabel(label, def.text, def.fontSize, def.colour, def.alignment);
}

Button* UIBuilder::MakeButton(Transform& parent, const std::string& name, const UIButtonDef& def) {
    Image* image = MakeImage(parent, name,
                             {.anchor = def.anchor,
                              .position = def.position,
                              .size = def.size,
                              .colour = def.colour,
                              .shape = ESpriteShape::RoundedRect,
                              .radius = def.radius});
    auto* button = image->gameObject().AddComponent<Button>();
    button->targetGraphic = image;
    // The label is a child stretched over the image, so it follows the button's size. An empty
    // string creates no child at all.
    if (!def.label.empty()) {
        MakeLabel(image->transform(), "Text",
                  {.text = def.label, .fontSize = def.fontSize, .colour = def.labelColour});
    }
    return button;
}

} // namespace engine
