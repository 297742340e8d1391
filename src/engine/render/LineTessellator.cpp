/*
 * Builds a ribbon from a polyline in three passes: drop repeated points, measure the length along
 * the path, then emit a left and right vertex per point and join neighbouring pairs with two
 * triangles. Output is appended, so several lines can share the same lists.
 */
#include "engine/render/LineTessellator.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {

// Unit vector across the segment and perpendicular to the view: normal (0,0,1) with direction
// (1,0,0) gives (0,1,0). A vertical segment seen end-on also defeats the fallback cross product,
// hence the fixed x axis.
glm::vec3 SideOf(glm::vec3 direction, glm::vec3 viewNormal) {
    glm::vec3 side = glm::cross(viewNormal, direction);
    const float length = glm::length(side);
    if (length < 1e-8f) {
        // The segment runs along the view: any perpendicular will do.
        side = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), direction);
        return glm::length(side) < 1e-8f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::normalize(side);
    }
    return side / length;
}

} // namespace

void LineTessellator::Build(std::span<const glm::vec3> points, const LineStyle& style, glm::vec3 viewNormal,
                            std::vector<SpriteVertex>& vertices, std::vector<std::uint32_t>& indices) {
    // Repeated points have no direction; drop them.
    std::vector<glm::vec3> path;
    path.reserve(points.size() + 1);
    for (const glm::vec3& p : points) {
        if (path.empty() || glm::distance(path.back(), p) > 1e-6f) {
            path.push_back(p);
        }
    }
    // A loop whose caller already repeated the first point would otherwise get a closing segment
    // of no length, and normalising that has no valid result.
    if (style.loop && path.size() > 2 && glm::distance(path.front(), path.back()) <= 1e-6f) {
        path.pop_back();
    }
    if (path.size() < 2) {
        return;
    }
    const std::size_t n = path.size();
    // Two points cannot enclose anything, so they are drawn as an open line even if a loop is
    // asked for.
    const bool loop = style.loop && n > 2;
    const std::size_t segments = loop ? n : n - 1;
    // along[i] is the distance from the start to point i. For a loop, along[n] holds the full
    // perimeter, which the repeated first point uses.
    std::vector<float> along(n + 1, 0.0f);
    for (std::size_t i = 0; i < segments; ++i) {
        along[i + 1] = along[i] + glm::distance(path[i], path[(i + 1) % n]);
    }
    const float total = std::max(along[segments], 1e-6f);
    const glm::vec3 normal = glm::length(viewNormal) > 0.0f ? glm::normalize(viewNormal) : glm::vec3(0, 0, 1);

    // A loop repeats its first point at the end so colour and width close the ring.
    const std::size_t count = loop ? n + 1 : n;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::vec4 zero{0.0f};
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = k % n;
        const bool hasPrev = loop || k > 0;
        const bool hasNext = loop || k + 1 < n;
        const glm::vec3 prevDir = hasPrev ? glm::normalize(path[i] - path[(i + n - 1) % n]) : glm::vec3(0.0f);
        const glm::vec3 nextDir = hasNext ? glm::normalize(path[(i + 1) % n] - path[i]) : glm::vec3(0.0f);
        // An end of an open line has one neighbour, so its single side is used twice, which makes
        // the miter equal to that side with a scale of 1.
        const glm::vec3 prevSide = hasPrev ? SideOf(prevDir, normal) : SideOf(nextDir, normal);
        const glm::vec3 nextSide = hasNext ? SideOf(nextDir, normal) : prevSide;
        glm::vec3 miter = prevSide + nextSide;
        float scale = 1.0f;
        if (glm::length(miter) < 1e-6f) {
            miter = nextSide; // a full turn back: no sensible miter
        } else {
            miter = glm::normalize(miter);
            // The dot product is the cosine of half the turn, so dividing by it keeps the ribbon's
            // width through the joint: a 90 degree turn gives 1 / 0.707 = 1.41. From 120 degrees
            // on, where the cosine falls to 0.5, the limit of 2 takes over.
            scale = std::min(1.0f / std::max(glm::dot(miter, nextSide), 1e-3f), MITER_LIMIT);
        }
        // Progress goes by length, not by point number: points at distances 0, 1 and 4 get t = 0,
        // 0.25 and 1.
        const float t = along[k] / total;
        const float halfWidth = 0.5f * glm::mix(style.startWidth, style.endWidth, t) * scale;
        const std::uint32_t colour = SpriteBatch::PackColour(glm::mix(style.startColour, style.endColour, t));
        vertices.push_back(
            {path[i] + miter * halfWidth, colour, {0.0f, 0.0f}, zero, {0, 0, 0, 1}, {0.0f, 1.0f, 0.0f}});
        vertices.push_back(
            {path[i] - miter * halfWidth, colour, {0.0f, 1.0f}, zero, {0, 0, 0, 1}, {0.0f, 1.0f, 0.0f}});
    }
    // Pair k starts at first + 2k, so with first = 0 the opening quad is triangles 0,1,3 and
    // 0,3,2. A loop of n points has n + 1 pairs and therefore n quads.
    for (std::uint32_t k = 0; k + 1 < static_cast<std::uint32_t>(count); ++k) {
        const std::uint32_t a = first + 2 * k;
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

} // namespace engine
