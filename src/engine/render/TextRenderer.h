#pragma once
// TextRenderer: a text in the world, in its object's x–y plane, centred on the object. Glyphs are
// rasterised at `pixelSize` and scaled so that one line is `lineHeight` local units tall. The layout is
// cached and rebuilt only when the text or its style changes.
#include "engine/render/BatchedRenderer.h"
#include "engine/render/TextLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {

class TextRenderer : public BatchedRenderer {
public:
    /// UTF-8 text; "\n" starts a line.
    std::string text;
    /// Straight RGBA, 0..1.
    glm::vec4 colour{1.0f};
    /// Height of one line in local units.
    float lineHeight = 0.5f;
    /// Rasterising size and alignment; wrapWidth is in those pixels.
    TextStyle style{48};

    /// The text's size in local units (valid headless).
    glm::vec2 LocalSize();

    /// Appends the glyph quads, centred on the object.
    void Submit(SpriteBatch& batch, const Camera& camera) override;

private:
    const TextLayout& Layout();

    TextLayout layout_;
    std::string cachedText_;
    TextStyle cachedStyle_{};
    bool cached_ = false;
};

} // namespace engine
