/*
 * Turns a UI rectangle into one sprite quad for the canvas's batch, skipping images that would be
 * invisible. HitTest starts from the base rectangle test and, for circles and rings, adds a
 * distance check in screen space.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/constants.hpp>

namespace engine {

SpriteQuad Image::BuildQuad() const {
    const auto& rt = rectTransform();
    const UIRect r = rt.rect();
    const glm::mat4& m = rt.LocalToWorld();
    SpriteQuad q;
    q.center = glm::vec3(m * glm::vec4(r.center(), 0.0f, 1.0f));
    // With w = 0 the matrix's translation drops out, leaving a half extent that carries just
    // rotation and scale.
    q.halfX = glm::vec3(m * glm::vec4(r.size.x * 0.5f, 0.0f, 0.0f, 0.0f));
    q.halfY = glm::vec3(m * glm::vec4(0.0f, r.size.y * 0.5f, 0.0f, 0.0f));
    q.shapeHalfSize = glm::abs(r.size) * 0.5f;
    q.colour = EffectiveColor();
    q.shape = shape;
    q.radius = cornerRadius;
    q.fill = fillMethod == EImageFill::Horizontal  ? ESpriteFill::Horizontal
             : fillMethod == EImageFill::Radial360 ? ESpriteFill::Radial360
                                                   : ESpriteFill::None;
    q.fillAmount = glm::clamp(fillAmount, 0.0f, 1.0f);
    // Radial origins are converted from degrees, so 90 becomes about 1.571; a horizontal origin
    // passes through unchanged.
    q.fillStart = fillMethod == EImageFill::Radial360 ? glm::radians(fillOrigin) : fillOrigin;
    q.fillClockwise = fillClockwise;
    q.texture = texture;
    q.flipX = flipX;
    q.flipY = flipY;
    return q;
}

void Image::Draw(UIDrawContext& context) {
    if (color.a <= 0.0f || (fillMethod != EImageFill::None && fillAmount <= 0.0f)) {
        return;
    }
    const SpriteQuad q = BuildQuad();
    // Tint and canvas group alpha are first known here, so an image with a visible colour of its
    // own can still turn out fully transparent.
    if (q.colour.a <= 0.0f) {
        return;
    }
    context.batch.Add(q);
}

bool Image::HitTest(glm::vec2 screenPoint) const {
    if (!Graphic::HitTest(screenPoint)) {
        return false;
    }
    if (shape != ESpriteShape::Circle && shape != ESpriteShape::Ring) {
        return true;
    }
    // Not null here, since the base test has already returned false without a canvas.
    const Canvas* canvas = this->canvas();
    const auto& rt = rectTransform();
    const glm::vec2 centre = canvas->WorldToScreen(rt.WorldCenter());
    const auto corners = rt.GetWorldCorners();
    const float w = glm::length(canvas->WorldToScreen(corners[3]) - canvas->WorldToScreen(corners[0]));
    const float h = glm::length(canvas->WorldToScreen(corners[1]) - canvas->WorldToScreen(corners[0]));
    // The shorter on-screen side sets the diameter: a 200x100 rectangle gives a radius of 50
    // around its centre.
    return glm::length(screenPoint - centre) <= 0.5f * std::min(w, h);
}

} // namespace engine
