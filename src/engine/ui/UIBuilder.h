#pragma once
// UIBuilder: short helpers that scene builders use to create canvases, panels, labels and buttons in code.
// Positions and sizes are canvas units (reference pixels); `anchor` is a point of the parent (0..1).
#include "engine/render/SpriteQuad.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Transform;

/// An image: `size` at the parent point `anchor` (0..1), centred on its pivot, offset by `position`.
struct UIImageDef {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    /// Canvas units; {0, 0} with a stretched parent is a zero-sized image, not a filling one.
    glm::vec2 size{100.0f, 100.0f};
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    ESpriteShape shape = ESpriteShape::RoundedRect;
    /// Corner radius in canvas units; 0 gives sharp corners.
    float radius = 0.0f;
};

/// A label in its own rectangle, placed like an image.
struct UITextDef {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
    /// UTF-8; may be empty (a label filled in later).
    std::string text;
    int fontSize = 48;
    glm::vec4 colour{0.0f, 0.0f, 0.0f, 1.0f};
    ETextAnchor alignment = ETextAnchor::MiddleCenter;
};

/// A label that fills its parent's rectangle.
struct UILabelDef {
    std::string text;
    int fontSize = 48;
    glm::vec4 colour{0.0f, 0.0f, 0.0f, 1.0f};
    ETextAnchor alignment = ETextAnchor::MiddleCenter;
};

/// A rounded button; a non-empty `label` adds a centred child label named "Text".
struct UIButtonDef {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{300.0f, 120.0f};
    std::string label;
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 labelColour{0.0f, 0.0f, 0.0f, 1.0f};
    int fontSize = 48;
    float radius = 32.0f;
};

class UIBuilder {
public:
    /// An image as `def` says.
    static Image* MakeImage(Transform& parent, const std::string& name, const UIImageDef& def);
    /// A label in a rectangle of its own.
    static Text* MakeText(Transform& parent, const std::string& name, const UITextDef& def);
    /// A label filling its parent.
    static Text* MakeLabel(Transform& parent, const std::string& name, const UILabelDef& def);
    /// A button with its image as target graphic.
    static Button* MakeButton(Transform& parent, const std::string& name, const UIButtonDef& def);

    /// A screen-overlay canvas matching the reference screen, at the given sorting order.
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
    /// An empty UI object: size at anchor, centred on its pivot, offset by position.
    static GameObject* MakeRect(Transform& parent, const std::string& name, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size);
    /// An object stretched over its parent with a margin on every side.
    static GameObject* MakeStretched(Transform& parent, const std::string& name, float margin = 0.0f);
    static RectTransform& Rect(GameObject& object);
    /// A colour from 0xRRGGBB (and an alpha 0..1).
    static glm::vec4 Hex(unsigned rgb, float alpha = 1.0f);
};

} // namespace engine
