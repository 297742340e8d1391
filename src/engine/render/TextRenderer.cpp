/*
 * Draws cached text by mapping its pixel layout onto the object's x and y axes. LocalSize and
 * Submit both go through Layout, which rebuilds when the text or style differs from the cached
 * copy. Colour, line height and the transform are applied afterwards, so changing them leaves the
 * layout valid.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.pixelSize == b.pixelSize && a.align == b.align && a.wrapWidth == b.wrapWidth &&
           a.lineSpacing == b.lineSpacing;
}

} // namespace

const TextLayout& TextRenderer::Layout() {
    // The cached_ flag forces the first build, when text and style could equal the default cached
    // values.
    if (!cached_ || text != cachedText_ || !SameStyle(style, cachedStyle_)) {
        layout_ = Renderer::Fonts().Layout(text, style);
        cachedText_ = text;
        cachedStyle_ = style;
        cached_ = true;
    }
    return layout_;
}

glm::vec2 TextRenderer::LocalSize() {
    const TextLayout& layout = Layout();
    Font* font = Renderer::Fonts().Get(style.pixelSize);
    if (font == nullptr || font->LineSkip() <= 0) {
        return glm::vec2(0.0f);
    }
    return layout.size() * (lineHeight / static_cast<float>(font->LineSkip()));
}

void TextRenderer::Submit(SpriteBatch& batch, const Camera& /*camera*/) {
    const TextLayout& layout = Layout();
    Font* font = Renderer::Fonts().Get(style.pixelSize);
    if (layout.glyphs().empty() || font == nullptr) {
        return;
    }
    // One font line spans lineHeight: with a line skip of 60 and a height of 0.5, a pixel is 1/120
    // unit. The lower bound of 1 prevents a division by zero.
    const float unitsPerPixel = lineHeight / static_cast<float>(std::max(font->LineSkip(), 1));
    const glm::mat4& toWorld = transform().LocalToWorld();
    const glm::vec3 pixelX = glm::vec3(toWorld[0]) * unitsPerPixel;
    // Negated because layout y grows downwards while local y grows upwards.
    const glm::vec3 pixelY = -glm::vec3(toWorld[1]) * unitsPerPixel;
    const glm::vec2 half = layout.size() * 0.5f;
    // Steps back half the box along both axes, from the object's position to the top-left corner
    // where the layout starts.
    const glm::vec3 origin = glm::vec3(toWorld[3]) - pixelX * half.x - pixelY * half.y;
    batch.AddText(layout, Renderer::Fonts().atlas(), origin, pixelX, pixelY, colour);
}

} // namespace engine
