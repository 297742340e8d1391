/*
 * Exercises text measuring, line breaking, alignment, the glyph atlas and UTF-8 decoding without a
 * GL context. The wrapping cases first measure a sample string and derive the wrap width from it,
 * so they do not depend on the font's exact advances. They then read the layout back through its
 * glyphs: LineTops finds the y of each line that has glyphs, and Line collects the code points at
 * one such y. Cases built on the fixture skip when the font cannot be used; the missing-font and
 * UTF-8 cases stand apart from it.
 */
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"
#include "support/BlockedPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

/// Text layout needs the font but no GL; every case here runs headless.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Check gives a message when there is a problem and nothing otherwise. A skip in SetUp
        // also keeps the test body from running, so the bodies can use the font without checking
        // it again.
        if (auto problem = fonts.Check()) {
            GTEST_SKIP() << *problem;
        }
    }
    /// The distinct line tops of a layout, in order.
    static std::vector<float> LineTops(const TextLayout& layout) {
        std::vector<float> tops;
        for (const auto& g : layout.glyphs()) {
            // Only the previous top is compared, so this relies on glyphs being stored line by
            // line and sharing exactly the same y within a line.
            if (tops.empty() || tops.back() != g.y) {
                tops.push_back(g.y);
            }
        }
        return tops;
    }
    /// The code points of line n.
    static std::u32string Line(const TextLayout& layout, float top) {
        std::u32string line;
        for (const auto& g : layout.glyphs()) {
            // The match is exact, so top has to be a value that LineTops returned for the same
            // layout.
            if (g.y == top) {
                line.push_back(g.codepoint);
            }
        }
        return line;
    }

    FontLibrary fonts;
};

TEST_F(TextLayoutTest, MeasuresWithoutAGlContextAndGrowsWithTheText) {
    TextStyle style;
    style.pixelSize = 32;
    const glm::vec2 one = fonts.Measure("A", style);
    const glm::vec2 three = fonts.Measure("AAA", style);
    EXPECT_GT(one.x, 0.0f);
    EXPECT_NEAR(three.x, 3.0f * one.x, 1.0f);
    EXPECT_EQ(one.y, three.y);
    style.pixelSize = 64;
    // The slack of 3 allows a pixel for each of the three letters, since advances at two sizes
    // need not scale exactly.
    EXPECT_NEAR(fonts.Measure("AAA", style).x, 2.0f * three.x, 3.0f);
}

TEST_F(TextLayoutTest, ChineseGlyphsComeFromTheCjkFont) {
    Font* font = fonts.Get(32);
    ASSERT_NE(font, nullptr);
    for (char32_t c : Utf8::Decode("原生调用成功")) {
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<std::uint32_t>(c);
        EXPECT_GT(font->Advance(c), 20.0f);
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    TextStyle style;
    style.pixelSize = 20;
    const float word = fonts.Measure("alpha", style).x;
    // Two and a half times "alpha" has room for "alpha beta" but not for "gamma" after it, which
    // gives two words to a line.
    style.wrapWidth = word * 2.5f;
    const TextLayout layout = fonts.Layout("alpha beta gamma delta", style);
    const std::vector<float> tops = LineTops(layout);
    ASSERT_EQ(tops.size(), 2u);
    // Spaces leave no glyph in the layout, so the words read back joined.
    EXPECT_EQ(Line(layout, tops[0]), U"alphabeta");
    EXPECT_EQ(Line(layout, tops[1]), U"gammadelta");
    EXPECT_EQ(layout.lineCount(), 2);
    EXPECT_LE(layout.textWidth(), style.wrapWidth);
    // With a wrap width set, the box takes that full width even where the text inside is narrower.
    EXPECT_EQ(layout.size().x, style.wrapWidth);
}

TEST_F(TextLayoutTest, WrapsChineseBetweenCharactersButKeepsPunctuationOnTheLine) {
    TextStyle style;
    style.pixelSize = 20;
    const float glyph = fonts.Measure("原", style).x;
    // Room for three and a half characters, so plain filling would give 原生调, 用成功 and ，好. The extra
    // half keeps rounding from deciding whether the third one fits.
    style.wrapWidth = glyph * 3.5f;
    const TextLayout layout = fonts.Layout("原生调用成功，好", style);
    const std::vector<float> tops = LineTops(layout);
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(Line(layout, tops[0]), U"原生调");
    // "，" may not start a line, so the character before it moves down with it.
    EXPECT_EQ(Line(layout, tops[1]), U"用成");
    EXPECT_EQ(Line(layout, tops[2]), U"功，好");
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheWidthBetweenLetters) {
    TextStyle style;
    style.pixelSize = 20;
    // Three letters fit with a pixel to spare, and there is no space to break at, so the eight
    // letters split into three, three and two.
    style.wrapWidth = fonts.Measure("abc", style).x + 1.0f;
    const TextLayout layout = fonts.Layout("abcdefgh", style);
    const std::vector<float> tops = LineTops(layout);
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(Line(layout, tops[0]), U"abc");
    EXPECT_EQ(Line(layout, tops[2]), U"gh");
}

TEST_F(TextLayoutTest, NewlinesStartLinesOneLineDistanceApart) {
    TextStyle style;
    style.pixelSize = 24;
    const TextLayout layout = fonts.Layout("a\nb\n\nc", style);
    EXPECT_EQ(layout.lineCount(), 4);
    const std::vector<float> tops = LineTops(layout);
    ASSERT_EQ(tops.size(), 3u); // the empty line has no glyph
    const float distance = static_cast<float>(fonts.Get(24)->LineSkip());
    EXPECT_EQ(tops[1] - tops[0], distance);
    // The blank third line still takes up its distance, so "c" sits three distances below "a"
    // although it is only the third top in the list.
    EXPECT_EQ(tops[2] - tops[0], 3.0f * distance);
    // Four lines make three distances between tops plus the height of the last line, not four
    // distances.
    EXPECT_EQ(layout.size().y, 3.0f * distance + static_cast<float>(fonts.Get(24)->Height()));
}

struct AlignCase {
    ETextAlign align;
    float expectedShare; // of the free width left of the short line
};

// Inherits the font check in SetUp, so the alignment cases skip as well when the font is missing.
class TextAlignment : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesShortLinesInsideTheBox) {
    TextStyle style;
    style.pixelSize = 20;
    style.align = GetParam().align;
    const float longWidth = fonts.Measure("wide line here", style).x;
    const float shortWidth = fonts.Measure("ab", style).x;
    // No wrap width is set, so the longer line decides the width of the box. The free width beside
    // "ab" is longWidth - shortWidth, and a centred "a" starts at half of it.
    const TextLayout layout = fonts.Layout("wide line here\nab", style);
    const auto& last = layout.glyphs()[layout.glyphs().size() - 2]; // the 'a'
    EXPECT_EQ(last.codepoint, U'a');
    EXPECT_NEAR(last.x, (longWidth - shortWidth) * GetParam().expectedShare, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Text, TextAlignment,
                         ::testing::Values(AlignCase{ETextAlign::Left, 0.0f},
                                           AlignCase{ETextAlign::Center, 0.5f},
                                           AlignCase{ETextAlign::Right, 1.0f}),
                         [](const ::testing::TestParamInfo<AlignCase>& p) {
                             switch (p.param.align) {
                             case ETextAlign::Left:
                                 return std::string("Left");
                             case ETextAlign::Center:
                                 return std::string("Center");
                             case ETextAlign::Right:
                                 return std::string("Right");
                             }
                             // Reached only for a value outside the three above; the index keeps
                             // the name unique, which the test framework requires.
                             return "Align" + std::to_string(p.index);
                         });

TEST_F(TextLayoutTest, AnEmptyTextHasNoLines) {
    TextStyle style;
    const TextLayout layout = fonts.Layout("", style);
    // An empty string gives no line at all, unlike the blank line between two newlines, which
    // counts.
    EXPECT_EQ(layout.lineCount(), 0);
    EXPECT_EQ(layout.size(), glm::vec2(0.0f));
}

TEST_F(TextLayoutTest, TheGlyphAtlasGrowsKeepingItsGlyphsAndStartsOverWhenFull) {
    GlyphAtlas& atlas = fonts.atlas();
    // A copy, not a pointer: the old position is needed for comparison after the atlas has grown
    // and updated its entries.
    const GlyphAtlas::Entry first = *atlas.Find(200, U'田');
    EXPECT_EQ(atlas.height(), GlyphAtlas::INITIAL_HEIGHT);
    std::vector<std::string> warnings;
    ScopedLogSink sink([&](ELogLevel level, std::string_view text) {
        if (level == ELogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });
    char32_t c = 0x4E00; // consecutive CJK ideographs, each a large glyph
    // Ends at the first Find that makes the atlas taller, so c is left at the next character not
    // yet asked for.
    while (atlas.height() == GlyphAtlas::INITIAL_HEIGHT) {
        atlas.Find(200, c++);
    }
    // After growing, the first glyph is where it was in texels; its v coordinates follow the new height.
    const GlyphAtlas::Entry* moved = atlas.Find(200, U'田');
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->x, first.x);
    EXPECT_EQ(moved->y, first.y);
    // v is a fraction of the height, so it shrinks as the atlas grows while y stays the same.
    EXPECT_FLOAT_EQ(moved->uv.y, static_cast<float>(first.y) / static_cast<float>(atlas.height()));
    // The buffer holds one element per texel and has to grow along with the height.
    EXPECT_EQ(atlas.pixels().size(), static_cast<std::size_t>(GlyphAtlas::WIDTH) * atlas.height());
    const std::uint64_t before = atlas.rasterisedCount();
    atlas.Find(200, U'田');
    EXPECT_EQ(atlas.rasterisedCount(), before) << "a cached glyph is not rasterised again";

    // The first warning ends the loop. The bound, counted from the first ideograph, stops it if no
    // warning ever comes.
    while (warnings.empty() && c < 0x4E00 + 400) {
        atlas.Find(200, c++);
    }
    ASSERT_EQ(warnings.size(), 1u) << "a full atlas starts over once, with a warning";
    EXPECT_EQ(atlas.height(), GlyphAtlas::MAX_SIZE);
    // Starting over may have dropped this glyph, so Find has to be able to supply it again, at a
    // place inside the atlas.
    const GlyphAtlas::Entry* again = atlas.Find(200, U'田');
    ASSERT_NE(again, nullptr);
    EXPECT_LE(again->y + again->height, atlas.height());
}

TEST(FontLibrary, AMissingFontNamesTheFileAndThePackage) {
    const testing_support::BlockedPath blocked("font");
    const std::string path = blocked.Below("wqy-microhei.ttc").string();
    FontLibrary missing(path);
    const auto problem = missing.Check();
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(path), std::string::npos);
    EXPECT_EQ(problem->find('\n'), std::string::npos);
    // Without a font the calls still answer, with a null Font and a layout without lines.
    EXPECT_EQ(missing.Get(20), nullptr);
    EXPECT_EQ(missing.Layout("text", TextStyle{}).lineCount(), 0);

    FontLibrary standard;
    if (!standard.Check()) {
        return; // the message names the package only for the standard file, which is installed here
    }
    EXPECT_NE(standard.Check()->find("fonts-wqy-microhei"), std::string::npos);
}

struct Utf8Case {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

// The replacement is one U+FFFD per bad byte, not one per broken sequence: "a" followed by the
// first two bytes of a three-byte character gives "a" and two replacements.
TEST_P(Utf8Decoding, DecodesValidTextAndReplacesEachBadByte) {
    EXPECT_EQ(Utf8::Decode(GetParam().bytes), GetParam().expected);
}

// Overlong and surrogate forms are not valid UTF-8 even though their bytes are shaped like
// sequences, so they are replaced byte by byte too.
INSTANTIATE_TEST_SUITE_P(Text, Utf8Decoding,
                         ::testing::Values(Utf8Case{"Ascii", "ab", U"ab"},
                                           Utf8Case{"ThreeBytes", "\xE5\x8E\x9F", U"原"},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                           Utf8Case{"Truncated", "a\xE5\x8E", U"a\uFFFD\uFFFD"},
                                           Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                                           Utf8Case{"InvalidLeadByte", "\xFF!", U"\uFFFD!"}),
                         [](const ::testing::TestParamInfo<Utf8Case>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
} // namespace engine::test
