#pragma once
// The description of one sprite or UI quad: where it is, which signed-distance shape it shows, its fill
// and colour, and optionally a texture. SpriteBatch turns it into four vertices.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Texture;

/// The shape cut out of the quad by its signed distance; edges are antialiased at any scale.
enum class ESpriteShape {
    Rect,        ///< the whole quad, no edge smoothing (text glyphs, lines, filled polygons)
    RoundedRect, ///< a rectangle with corner radius `radius` (0 gives a smoothed sharp rectangle)
    Circle,      ///< the largest circle (diameter = the shorter side) centred in the quad
    Ring,        ///< that circle's outer band, `radius` units thick
};

/// How much of the shape is shown, the way UI images fill.
enum class ESpriteFill {
    None,       ///< the whole shape
    Horizontal, ///< a band from one side covering `fillAmount` of the width
    Radial360,  ///< a pie from `fillStart` sweeping `fillAmount` of a full turn
};

struct SpriteQuad {
    /// Centre of the quad in the batch's space (world units, or pixels for the screen draw list).
    glm::vec3 center{0.0f};
    /// From the centre to the middle of the right edge; its length is half the width.
    glm::vec3 halfX{0.5f, 0.0f, 0.0f};
    /// From the centre to the middle of the top edge; its length is half the height.
    glm::vec3 halfY{0.0f, 0.5f, 0.0f};
    /// Half size in the units `radius` is given in; usually the lengths of halfX and halfY.
    glm::vec2 shapeHalfSize{0.5f, 0.5f};
    /// Straight (not premultiplied) RGBA, 0..1.
    glm::vec4 colour{1.0f};
    /// The signed-distance shape cut out of the quad.
    ESpriteShape shape = ESpriteShape::Rect;
    /// Corner radius (RoundedRect) or band thickness (Ring), in shape units.
    float radius = 0.0f;
    /// Which part of the shape is shown.
    ESpriteFill fill = ESpriteFill::None;
    /// 0..1: the part of the shape shown by the fill.
    float fillAmount = 1.0f;
    /// Horizontal: 0 fills from the left, 1 from the right. Radial: start angle in radians, clockwise from
    /// up.
    float fillStart = 0.0f;
    /// Radial fill direction.
    bool fillClockwise = true;
    /// Optional picture multiplied into the colour (R8 textures give coverage, e.g. glyphs); may be null.
    const Texture* texture = nullptr;
    /// The texture's rectangle: u0, v0 (top left), u1, v1 (bottom right).
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Mirror the quad left–right / top–bottom (texture, fills and shape together).
    bool flipX = false;
    bool flipY = false;
};

} // namespace engine
