/*
 * Lays the string out in pixels and draws it in canvas units, with the canvas scale as the link
 * between them. Measuring and drawing share one cached layout, which is rebuilt when a value in
 * its key differs, so setters need not invalidate anything.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {
ETextAlign Horizontal(ETextAnchor a) {
    switch (a) {
    case ETextAnchor::UpperLeft:
    case ETextAnchor::MiddleLeft:
    case ETextAnchor::LowerLeft:
        return ETextAlign::Left;
    case ETextAnchor::UpperRight:
    case ETextAnchor::MiddleRight:
    case ETextAnchor::LowerRight:
        return ETextAlign::Right;
    default:
        return ETextAlign::Center;
    }
}

/// 0 top, 1 middle, 2 bottom.
int Vertical(ETextAnchor a) {
    // Relies on the enum listing three anchors per row, top row first: MiddleRight is 5, and 5 / 3
    // = 1.
    return static_cast<int>(a) / 3;
}

float CanvasScale(const GameObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}
} // namespace

const TextLayout& Text::Layout(FontLibrary& fonts, float pixelsPerUnit) const {
    const UIRect r = rectTransform().rect();
    // A font size of 48 at 1.5 pixels per unit asks for 72 pixels, before ClampSize. Without
    // wrapping the width is 0, so resizing the rectangle does not force a rebuild.
    CacheKey key{
        text_,
        FontLibrary::ClampSize(static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit))),
        wrap ? r.size.x * pixelsPerUnit : 0.0f, Horizontal(alignment), lineSpacing};
    if (!cacheKey_ || !(*cacheKey_ == key)) {
        TextStyle style;
        style.pixelSize = key.pixelSize;
        style.align = key.align;
        style.wrapWidth = key.wrapWidth;
        style.lineSpacing = lineSpacing;
        Font* font = fonts.Get(key.pixelSize);
        layout_ = font != nullptr ? TextLayout::Build(*font, text_, style) : TextLayout{};
        // Stored even when there was no font, so the empty layout stays until an input changes.
        cacheKey_ = key;
    }
    return layout_;
}

glm::vec2 Text::PreferredSize() const {
    const float ppu = CanvasScale(gameObject());
    const TextLayout& layout = Layout(FontLibrary::Default(), ppu);
    return layout.size() / ppu;
}

void Text::Draw(UIDrawContext& context) {
    if (text_.empty() || color.a <= 0.0f) {
        return;
    }
    const float ppu = CanvasScale(gameObject());
    const TextLayout& layout = Layout(context.fonts, ppu);
    const glm::vec2 boxSize = layout.size() / ppu;
    const UIRect r = rectTransform().rect();
    float left = r.min.x;
    // A wrapped layout already got the rectangle's width and the alignment; an unwrapped one has
    // no width to align in, so the whole block is shifted.
    if (!wrap) {
        const ETextAlign h = Horizontal(alignment);
        left = h == ETextAlign::Left    ? r.min.x
               : h == ETextAlign::Right ? r.max().x - boxSize.x
                                        : r.center().x - boxSize.x * 0.5f;
    }
    const int v = Vertical(alignment);
    // Y grows upwards and this is the block's upper edge: 40 high in a rectangle from 0 to 100, it
    // is 100, 70 or 40.
    const float top = v == 0 ? r.max().y : v == 2 ? r.min.y + boxSize.y : r.center().y + boxSize.y * 0.5f;
    const glm::mat4& m = rectTransform().LocalToWorld();
    const glm::vec3 origin = glm::vec3(m * glm::vec4(left, top, 0.0f, 1.0f));
    // One layout pixel as a world vector; w is 0 to leave out the translation. Y is negated
    // because layout rows run downwards.
    const glm::vec3 pixelX = glm::vec3(m * glm::vec4(1.0f / ppu, 0.0f, 0.0f, 0.0f));
    const glm::vec3 pixelY = glm::vec3(m * glm::vec4(0.0f, -1.0f / ppu, 0.0f, 0.0f));
    const glm::vec4 c = EffectiveColor();
    if (c.a > 0.0f) {
        context.batch.AddText(layout, context.fonts.atlas(), origin, pixelX, pixelY, c);
    }
}

} // namespace engine
