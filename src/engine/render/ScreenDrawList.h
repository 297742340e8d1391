#pragma once
// ScreenDrawList: the 2D draw list of screen-space UI. Coordinates are pixels with the origin at the
// bottom-left corner of the screen and y up; everything is drawn in submission order, over the cameras,
// without depth. Quads and texts of one frame share as few draw calls as their textures allow.
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteBatch.h"

#include <glm/vec2.hpp>

namespace engine {

class ScreenDrawList {
public:
    /// A list whose texts come from the fonts (the default library unless given).
    explicit ScreenDrawList(FontLibrary& fonts = FontLibrary::Default()) : fonts_(fonts) {}

    /// Empties the list for a frame on a screen of the size in pixels.
    void Begin(glm::vec2 screenSize);
    /// A quad in pixels (centre, half axes and shape as SpriteQuad describes).
    void AddQuad(const SpriteQuad& quad) { batch_.Add(quad); }
    /// A laid-out text whose box has its top-left corner at the pixel point; `scale` multiplies its size
    /// (1 when it was laid out at the screen's pixel size, which keeps glyphs on the pixel grid).
    void AddText(const TextLayout& layout, glm::vec2 topLeft, glm::vec4 colour, float scale = 1.0f);
    /// Draws the list over whatever is on screen (needs a RenderDevice; does nothing headless).
    void Draw();

    /// The pixel → clip matrix of the current screen.
    glm::mat4 Projection() const;
    /// The screen size given to Begin.
    glm::vec2 screenSize() const { return screenSize_; }
    /// The batch the list fills, for callers that append triangles.
    SpriteBatch& batch() { return batch_; }
    /// The fonts texts are drawn with.
    FontLibrary& fonts() { return fonts_; }

private:
    FontLibrary& fonts_;
    SpriteBatch batch_;
    glm::vec2 screenSize_{1.0f};
};

} // namespace engine
