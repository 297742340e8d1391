/*
 * Draws quads into the offscreen target and checks both the pixels they paint and the number of
 * draw calls they cost. A table of shapes and fills is probed one pixel at a time through
 * ScreenDrawList, whose coordinates start at the bottom left, while images read back start at the
 * top. The batching tests rely on Clear() resetting the statistics just before the draw, and they
 * hold the rule that a change of texture starts a new run while untextured quads join the current
 * one.
 */
#include "GlTestContext.h"

#include "engine/render/ScreenDrawList.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

#include <glm/gtc/constants.hpp>

#include <string>
#include <vector>

namespace engine::test {
namespace {

constexpr glm::vec4 BLACK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::u8vec4 BACKGROUND{0, 0, 0, 255};
constexpr glm::u8vec4 PAINT{255, 255, 255, 255};

/// A 40 × 40 px quad centred on the 64 × 64 target.
SpriteQuad CentredQuad(ESpriteShape shape, float radius = 0.0f) {
    SpriteQuad quad;
    quad.center = {32.0f, 32.0f, 0.0f};
    // Half axes in pixels: 32 ± 20 puts the edges at 12 and 52 on both axes, the numbers behind
    // the probes below.
    quad.halfX = {20.0f, 0.0f, 0.0f};
    quad.halfY = {0.0f, 20.0f, 0.0f};
    quad.shapeHalfSize = {20.0f, 20.0f};
    quad.shape = shape;
    quad.radius = radius;
    return quad;
}

/// Probe points are pixel columns and rows from the bottom left, like the draw list.
struct ShapeCase {
    // Becomes part of the gtest name, so it must be unique in the table and made of letters,
    // digits or underscores.
    std::string name;
    SpriteQuad quad;
    glm::ivec2 probe;
    bool painted;
};

std::vector<ShapeCase> ShapeCases() {
    std::vector<ShapeCase> cases;
    const SpriteQuad rect = CentredQuad(ESpriteShape::Rect);
    cases.push_back({"RectCoversItsCorner", rect, {13, 13}, true});
    cases.push_back({"RectStopsAtItsEdge", rect, {10, 32}, false});
    const SpriteQuad rounded = CentredQuad(ESpriteShape::RoundedRect, 10.0f);
    // The corner's arc is centred at (22, 22) with radius 10. The middle of pixel (13, 13) is
    // about 12 away from it, so it falls in the part cut off.
    cases.push_back({"RoundedRectCutsItsCorner", rounded, {13, 13}, false});
    cases.push_back({"RoundedRectKeepsItsEdgeMiddle", rounded, {13, 32}, true});
    const SpriteQuad circle = CentredQuad(ESpriteShape::Circle);
    cases.push_back({"CircleCoversItsCentre", circle, {32, 32}, true});
    // The pixel lies inside the square but about 21.9 from the centre, beyond the radius of 20.
    cases.push_back({"CircleLeavesTheSquaresCorner", circle, {16, 16}, false});
    const SpriteQuad ring = CentredQuad(ESpriteShape::Ring, 6.0f);
    cases.push_back({"RingIsHollow", ring, {32, 32}, false});
    // Row 49 is 17.5 above the centre, within 6 pixels of the outer edge at 20.
    cases.push_back({"RingPaintsItsBand", ring, {32, 49}, true});
    SpriteQuad horizontal = CentredQuad(ESpriteShape::Rect);
    horizontal.fill = ESpriteFill::Horizontal;
    // A quarter of 40 pixels shows columns 12 to 22, so 15 is painted and 30 is not.
    horizontal.fillAmount = 0.25f;
    cases.push_back({"HorizontalFillShowsTheLeftPart", horizontal, {15, 32}, true});
    cases.push_back({"HorizontalFillHidesTheRest", horizontal, {30, 32}, false});
    // The cases already in the table hold their own copy of the quad, so changing it here affects
    // later ones only. The quarter now grows from the right edge and covers columns 42 to 52.
    horizontal.fillStart = 1.0f;
    cases.push_back({"HorizontalFillFromTheRight", horizontal, {48, 32}, true});
    SpriteQuad radial = CentredQuad(ESpriteShape::Circle);
    radial.fill = ESpriteFill::Radial360;
    radial.fillAmount = 0.25f; // from twelve o'clock, clockwise, to three o'clock
    // With y upwards, (40, 40) is right of and above the centre, in the quarter between twelve and
    // three o'clock.
    cases.push_back({"RadialFillShowsTheFirstQuarter", radial, {40, 40}, true});
    cases.push_back({"RadialFillHidesTheOppositeQuarter", radial, {24, 24}, false});
    cases.push_back({"RadialFillHidesTheNextQuarter", radial, {40, 24}, false});
    radial.fillClockwise = false;
    cases.push_back({"CounterClockwiseRadialFillGoesLeft", radial, {24, 40}, true});
    SpriteQuad flipped = horizontal; // from the right, a quarter
    // Mirrors columns 42 to 52 onto 12 to 22, so the pixel at 15 is painted although the fill
    // starts from the right.
    flipped.flipX = true;
    cases.push_back({"FlipMirrorsTheFill", flipped, {15, 32}, true});
    return cases;
}

// The GL fixture is already a gtest Test, so the parameter comes from the interface class;
// TestWithParam would bring in a second Test base.
class SpriteShapes : public GlTestContext, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SpriteShapes, PaintExactlyTheirSignedDistanceArea) {
    GL_TEST_OR_SKIP();
    const ShapeCase& c = GetParam();
    Clear(BLACK);
    ScreenDrawList list;
    list.Begin({SIZE, SIZE});
    list.AddQuad(c.quad);
    list.Draw();
    // Probes count rows from the bottom: row 13 becomes image row 64 − 1 − 13 = 50.
    const Bitmap image = Read();
    // The image's row 0 is the top.
    const glm::u8vec4 pixel = image.At(c.probe.x, SIZE - 1 - c.probe.y);
    EXPECT_EQ(pixel, c.painted ? PAINT : BACKGROUND) << "at " << c.probe.x << "," << c.probe.y;
}

INSTANTIATE_TEST_SUITE_P(Render, SpriteShapes, ::testing::ValuesIn(ShapeCases()),
                         [](const auto& testCase) { return testCase.param.name; });

class SpriteBatchGl : public GlTestContext {};

TEST_F(SpriteBatchGl, ThousandSpritesOfOneShapeTakeOneDrawCall) {
    GL_TEST_OR_SKIP();
    Clear(BLACK);
    ScreenDrawList list;
    list.Begin({SIZE, SIZE});
    for (int i = 0; i < 1000; ++i) {
        SpriteQuad quad = CentredQuad(ESpriteShape::Circle);
        // Integer division spreads the rows from 0 to 999 / 16 = 62, so all centres lie on the
        // target.
        quad.center = {static_cast<float>(i % 64), static_cast<float>(i / 16), 0.0f};
        quad.halfX = {2.0f, 0.0f, 0.0f};
        quad.halfY = {0.0f, 2.0f, 0.0f};
        quad.shapeHalfSize = {2.0f, 2.0f};
        list.AddQuad(quad);
    }
    list.Draw();
    EXPECT_EQ(RenderStats::Current().drawCalls, 1u);
    // Two triangles for each of the 1000 quads.
    EXPECT_EQ(RenderStats::Current().triangles, 2000u);
}

TEST_F(SpriteBatchGl, UntexturedShapesJoinTheRunOfAnyTextureButTwoTexturesSplit) {
    GL_TEST_OR_SKIP();
    const unsigned char red[4] = {255, 0, 0, 255};
    const unsigned char blue[4] = {0, 0, 255, 255};
    auto first = Texture::Create(1, 1, ETextureFormat::Rgba8, red);
    auto second = Texture::Create(1, 1, ETextureFormat::Rgba8, blue);
    SpriteBatch batch;
    SpriteQuad shape = CentredQuad(ESpriteShape::Circle);
    SpriteQuad a = CentredQuad(ESpriteShape::Rect);
    // Quads hold raw pointers, so both textures have to live until the batch has been drawn.
    a.texture = first.get();
    SpriteQuad b = a;
    b.texture = second.get();
    batch.Add(shape);
    batch.Add(a);
    batch.Add(shape);
    batch.Add(a);
    batch.Add(b);
    batch.Add(shape);
    ASSERT_EQ(batch.runs().size(), 2u);
    EXPECT_EQ(batch.runs()[0].texture, first.get());
    // Shape, a, shape and a make four quads of six indices. The first shape came before any
    // texture, and the run still ends up with the texture of a.
    EXPECT_EQ(batch.runs()[0].indexCount, 4u * 6u);
    EXPECT_EQ(batch.runs()[1].texture, second.get());
    // The new texture of b opens this run, and the last shape joins it instead of starting a
    // third.
    EXPECT_EQ(batch.runs()[1].indexCount, 2u * 6u);

    Clear(BLACK);
    // Only the draw calls are counted and no pixel is read, so the identity matrix will do.
    batch.Draw(glm::mat4(1.0f));
    EXPECT_EQ(RenderStats::Current().drawCalls, 2u);
}

TEST_F(SpriteBatchGl, TexturedQuadMultipliesThePictureByItsColour) {
    GL_TEST_OR_SKIP();
    Bitmap picture(2, 1);
    picture.Set(0, 0, {255, 0, 0, 255});
    picture.Set(1, 0, {0, 0, 255, 255});
    auto texture = Texture::FromImage(picture);
    Clear(BLACK);
    ScreenDrawList list;
    list.Begin({SIZE, SIZE});
    SpriteQuad quad = CentredQuad(ESpriteShape::Rect);
    quad.texture = texture.get();
    quad.colour = {1.0f, 1.0f, 1.0f, 1.0f};
    list.AddQuad(quad);
    // The same quad is changed and added again; the pixel checks below show that the first one
    // keeps its unmirrored picture.
    quad.flipX = true;
    quad.center.y = 60.0f; // a strip at the top, mirrored
    quad.halfY = {0.0f, 2.0f, 0.0f};
    list.AddQuad(quad);
    list.Draw();
    const Bitmap image = Read();
    EXPECT_EQ(image.At(16, 32), (glm::u8vec4{255, 0, 0, 255}));
    EXPECT_EQ(image.At(47, 32), (glm::u8vec4{0, 0, 255, 255}));
    // Image row 3 is row 60 from the bottom, inside the strip from 58 to 62. Column 16 is in the
    // left half, red in the first quad and blue once mirrored.
    EXPECT_EQ(image.At(16, 3), (glm::u8vec4{0, 0, 255, 255}));
}

} // namespace
} // namespace engine::test
