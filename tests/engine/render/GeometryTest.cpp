/*
 * Checks the geometry made for filled spline shapes and for lines, working on plain vertex and
 * index lists. Outlines are triangulated and judged by winding, triangle count and total area,
 * which leaves the algorithm free to choose its own cuts. Curved outlines are sampled and compared
 * with a true circle. Line tests look at the vertex pairs across the strip for width, colour,
 * corner joins and closing, and both halves include input too poor to draw.
 */
#include "engine/render/LineTessellator.h"
#include "engine/render/SplineShape.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Adds up the triangles' areas and checks the winding of each on the way. A failed winding check
// is recorded but doesn't stop the sum. The index count must be a multiple of three.
float TriangleArea(std::span<const glm::vec2> polygon, const std::vector<std::uint32_t>& indices) {
    float area = 0.0f;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const glm::vec2 a = polygon[indices[i]];
        const glm::vec2 b = polygon[indices[i + 1]];
        const glm::vec2 c = polygon[indices[i + 2]];
        // Twice the signed area, positive for counter-clockwise corners. The strict comparison
        // also rejects triangles of zero area.
        const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(cross, 0.0f) << "triangle " << i / 3 << " is not counter-clockwise";
        area += 0.5f * cross;
    }
    return area;
}

struct PolygonCase {
    std::string name;
    std::vector<glm::vec2> polygon;
};

class Triangulation : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(Triangulation, CoversExactlyThePolygonsArea) {
    const auto& polygon = GetParam().polygon;
    const std::vector<std::uint32_t> indices = SplineShape::Triangulate(polygon);
    // A simple polygon with n corners splits into n - 2 triangles: the comb's 12 corners give 10
    // triangles, or 30 indices.
    EXPECT_EQ(indices.size(), 3 * (polygon.size() - 2));
    // SignedArea2 is twice the area and negative for a clockwise outline, hence the halving and
    // the absolute value. The L shape, for example, has to come to 3. With every triangle wound
    // the same way, overlaps can't cancel out in the sum.
    EXPECT_NEAR(TriangleArea(polygon, indices), std::abs(SplineShape::SignedArea2(polygon)) * 0.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Render, Triangulation,
    ::testing::Values(
        PolygonCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        PolygonCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        PolygonCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        PolygonCase{
            "Comb",
            {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        PolygonCase{"ArrowWithAReflexTip", {{0, 0}, {2, 1}, {4, 0}, {2, 4}}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(SplineShape, DegenerateOutlinesGiveNoTrianglesAndNeverHang) {
    EXPECT_TRUE(SplineShape::Triangulate(std::vector<glm::vec2>{}).empty());
    EXPECT_TRUE(SplineShape::Triangulate(std::vector<glm::vec2>{{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(SplineShape::Triangulate(std::vector<glm::vec2>{{0, 0}, {0, 0}, {0, 0}}).empty());
    const std::vector<glm::vec2> line{{0, 0}, {1, 0}, {2, 0}};
    EXPECT_TRUE(SplineShape::Triangulate(line).empty());
    // Two sides cross and the signed area is zero, so no triangulation is plainly right. The test
    // only sets an upper bound, the two triangles of an ordinary four-cornered outline.
    const std::vector<glm::vec2> bowTie{{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    EXPECT_LE(SplineShape::Triangulate(bowTie).size(), 6u);
}

TEST(SplineShape, StraightSidesSampleOnceAndCurvedSidesFollowTheirHandles) {
    // Points without handles make straight sides, which need only their starting point, so asking
    // for 8 samples per side still gives 4 in all.
    const std::vector<SplinePoint> square{{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}};
    EXPECT_EQ(SplineShape::Sample(square, 8).size(), 4u);

    // A circle of radius 1 from four points with the standard cubic handle length.
    const float k = 0.5522847f;
    // Each entry is a position, the handle towards the previous point and the handle towards the
    // next, both relative to the position. From (1, 0) the curve leaves along +y towards (0, 1),
    // so the outline runs counter-clockwise.
    const std::vector<SplinePoint> circle{{{1, 0}, {0, -k}, {0, k}},
                                          {{0, 1}, {k, 0}, {-k, 0}},
                                          {{-1, 0}, {0, k}, {0, -k}},
                                          {{0, -1}, {-k, 0}, {k, 0}}};
    const std::vector<glm::vec2> outline = SplineShape::Sample(circle, 16);
    // Four sides of 16 samples. Each side leaves out its end point, which the next one supplies,
    // so no corner appears twice.
    ASSERT_EQ(outline.size(), 64u);
    for (const glm::vec2& p : outline) {
        EXPECT_NEAR(glm::length(p), 1.0f, 1e-3f);
    }
    // The sign is kept here, so a reversed outline would fail. A 64-sided polygon inside the
    // circle has an area of about 3.137, which the tolerance of 0.01 allows for.
    EXPECT_NEAR(SplineShape::SignedArea2(outline) * 0.5f, glm::pi<float>(), 0.01f);
}

TEST(LineTessellator, WidthAndColourRunFromStartToEnd) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    LineStyle style;
    style.startWidth = 0.2f;
    style.endWidth = 1.0f;
    style.startColour = {1, 0, 0, 1};
    style.endColour = {0, 0, 1, 1};
    std::vector<SpriteVertex> vertices;
    std::vector<std::uint32_t> indices;
    LineTessellator::Build(points, style, {0, 0, 1}, vertices, indices);
    // Each point gives two vertices, one on either side of the line, and each of the two segments
    // gives two triangles, or six indices.
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_EQ(indices.size(), 12u);
    EXPECT_NEAR(glm::distance(vertices[0].position, vertices[1].position), 0.2f, 1e-5f);
    // The middle point is halfway along the line, so its width is halfway between 0.2 and 1.0.
    EXPECT_NEAR(glm::distance(vertices[2].position, vertices[3].position), 0.6f, 1e-5f);
    EXPECT_NEAR(glm::distance(vertices[4].position, vertices[5].position), 1.0f, 1e-5f);
    EXPECT_EQ(vertices[0].colour, SpriteBatch::PackColour({1, 0, 0, 1}));
    EXPECT_EQ(vertices[5].colour, SpriteBatch::PackColour({0, 0, 1, 1}));
    // The strip lies across the view normal: every vertex stays on the z = 0 plane.
    for (const SpriteVertex& v : vertices) {
        EXPECT_EQ(v.position.z, 0.0f);
    }
}

TEST(LineTessellator, MitresCornersWithinTheLimitAndClosesLoops) {
    const std::vector<glm::vec3> corner{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    LineStyle style;
    style.startWidth = style.endWidth = 0.2f;
    std::vector<SpriteVertex> vertices;
    std::vector<std::uint32_t> indices;
    LineTessellator::Build(corner, style, {0, 0, 1}, vertices, indices);
    // A right angle's miter is √2 × the half width from the corner.
    EXPECT_NEAR(glm::distance(vertices[2].position, glm::vec3(1, 0, 0)), 0.1f * std::sqrt(2.0f), 1e-5f);

    // The line turns back almost on itself, at an angle of about 0.01 rad. An unlimited miter
    // would reach about 0.1 / sin(0.005) = 20 units from the corner, so the limit has to step in.
    const std::vector<glm::vec3> hairpin{{0, 0, 0}, {1, 0, 0}, {0, 0.01f, 0}};
    // The checks read fixed positions and the total index count, so the buffers must hold this
    // line alone.
    vertices.clear();
    indices.clear();
    LineTessellator::Build(hairpin, style, {0, 0, 1}, vertices, indices);
    EXPECT_LE(glm::distance(vertices[2].position, glm::vec3(1, 0, 0)),
              0.1f * LineTessellator::MITER_LIMIT + 1e-5f);

    style.loop = true;
    const std::vector<glm::vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    vertices.clear();
    indices.clear();
    LineTessellator::Build(square, style, {0, 0, 1}, vertices, indices);
    EXPECT_EQ(indices.size(), 4u * 6u) << "four sides, the last back to the start";
    // The strip's last pair of vertices repeats the first. The comparison is exact, so the seam
    // has no gap and the start corner is joined like the others.
    EXPECT_EQ(vertices.front().position, vertices[vertices.size() - 2].position);
}

TEST(LineTessellator, FewerThanTwoDistinctPointsDrawNothing) {
    std::vector<SpriteVertex> vertices;
    std::vector<std::uint32_t> indices;
    const std::vector<glm::vec3> same{{1, 1, 0}, {1, 1, 0}};
    LineTessellator::Build(same, LineStyle{}, {0, 0, 1}, vertices, indices);
    // Both calls share the same buffers, so the checks below fail if either repeated points or an
    // empty list produces anything.
    LineTessellator::Build(std::vector<glm::vec3>{}, LineStyle{}, {0, 0, 1}, vertices, indices);
    EXPECT_TRUE(vertices.empty());
    EXPECT_TRUE(indices.empty());
}

} // namespace
} // namespace engine::test
