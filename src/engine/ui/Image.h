#pragma once
// Image: a UI rectangle drawn as a signed-distance shape (sharp at any size), optionally textured, with
// the horizontal and radial fills that progress bars and timers use.
#include "engine/render/SpriteQuad.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

enum class EImageFill { None, Horizontal, Radial360 };

class Image : public Graphic {
public:
    ESpriteShape shape = ESpriteShape::RoundedRect;
    /// Corner radius (rounded rectangles) or band thickness (rings), in canvas units.
    float cornerRadius = 0.0f;
    EImageFill fillMethod = EImageFill::None;
    /// 0..1: how much of the shape the fill shows.
    float fillAmount = 1.0f;
    /// Horizontal: 0 fills from the left, 1 from the right. Radial: start angle in degrees, clockwise from
    /// up.
    float fillOrigin = 0.0f;
    bool fillClockwise = true;
    /// An optional picture multiplied into the colour; may be null (a plain shape).
    const Texture* texture = nullptr;
    bool flipX = false;
    bool flipY = false;

    void Draw(UIDrawContext& context) override;
    /// Circles and rings are hit only inside their circle.
    bool HitTest(glm::vec2 screenPoint) const override;
    /// The quad this image submits (also used by tests).
    SpriteQuad BuildQuad() const;
};

} // namespace engine
