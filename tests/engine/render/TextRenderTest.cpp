#include "GlTestContext.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/ScreenDrawList.h"

namespace engine::test {
namespace {

class TextRender : public GlTestContext {
protected:
    /// Ink bounds (columns and rows from the top) of pixels brighter than half.
    static glm::ivec4 InkBounds(const Bitmap& image) {
        glm::ivec4 box{image.width(), image.height(), -1, -1};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.At(x, y).r > 128) {
                    box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x), std::max(box.w, y)};
                }
            }
        }
        return box;
    }
};

TEST_F(TextRender, DrawsTheGlyphsInsideTheirLayoutBoxAndRasterisesOnlyOnce) {
    GL_TEST_OR_SKIP();
    FontLibrary fonts;
    if (auto problem = fonts.Check()) {
        GTEST_SKIP() << *problem;
    }
    TextStyle style;
    style.pixelSize = 24;
    const TextLayout layout = fonts.Layout("田H", style);
    const glm::vec2 size = layout.size();
    const glm::vec2 topLeft{8.0f, 56.0f}; // pixels from the bottom left
    ScreenDrawList list(fonts);
    auto frame = [&] {
        Clear({0.0f, 0.0f, 0.0f, 1.0f});
        list.Begin({SIZE, SIZE});
        list.AddText(layout, topLeft, {1.0f, 1.0f, 1.0f, 1.0f});
        list.Draw();
    };
    frame();
    const std::uint64_t rasterised = fonts.atlas().rasterisedCount();
    EXPECT_EQ(rasterised, 2u);
    const Bitmap image = Read();
    const glm::ivec4 ink = InkBounds(image);
    ASSERT_GE(ink.z, ink.x) << "no text was drawn";
    // The box spans rows 8 .. 8 + height from the top and columns 8 .. 8 + width.
    EXPECT_GE(ink.x, 8);
    EXPECT_LE(ink.z, 8 + static_cast<int>(size.x));
    EXPECT_GE(ink.y, 8);
    EXPECT_LE(ink.w, 8 + static_cast<int>(size.y));
    // "田" is a closed square: its ink is as wide as it is tall, about the em size, and the left stroke is
    // a solid column.
    EXPECT_GT(ink.w - ink.y, 14);
    int column = 0;
    for (int y = ink.y; y <= ink.w; ++y) {
        column += image.At(ink.x, y).r > 128 ? 1 : 0;
    }
    EXPECT_GT(column, (ink.w - ink.y) * 3 / 4);
    // Text colours its ink and nothing else.
    EXPECT_EQ(image.At(2, 2), (glm::u8vec4{0, 0, 0, 255}));

    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_EQ(fonts.atlas().rasterisedCount(), rasterised) << "a cached text was rasterised again";
    EXPECT_EQ(RenderStats::Current().drawCalls, 1u);
}

} // namespace
} // namespace engine::test
