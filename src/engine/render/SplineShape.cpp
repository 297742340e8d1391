/*
 * Samples a closed spline into a polygon and fills polygons with triangles. Sample evaluates one
 * cubic Bézier per pair of neighbouring points, wrapping from the last to the first. Triangulate
 * works on a ring of indices: it drops repeated neighbours, orients the ring counter-clockwise and
 * cuts off one corner at a time until fewer than three remain. The indices it returns refer to the
 * caller's polygon, and no state is kept between calls.
 */
#include "engine/render/SplineShape.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Twice the signed area of the triangle abc, positive when c lies left of the direction a to b:
// (0,0), (1,0), (0,1) gives 1.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Counter-clockwise triangle: inside or on an edge when every edge has p on its left.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

glm::vec2 Bezier(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

} // namespace

std::vector<glm::vec2> SplineShape::Sample(std::span<const SplinePoint> points, int samplesPerSegment) {
    std::vector<glm::vec2> outline;
    const std::size_t n = points.size();
    samplesPerSegment = std::max(samplesPerSegment, 1);
    for (std::size_t i = 0; i < n; ++i) {
        const SplinePoint& a = points[i];
        const SplinePoint& b = points[(i + 1) % n];
        const bool straight = a.rightTangent == glm::vec2(0.0f) && b.leftTangent == glm::vec2(0.0f);
        const int samples = straight ? 1 : samplesPerSegment;
        for (int s = 0; s < samples; ++s) {
            // t stops short of 1, because the end point is the first sample of the next segment:
            // four samples give 0, 0.25, 0.5 and 0.75.
            const float t = static_cast<float>(s) / static_cast<float>(samples);
            outline.push_back(
                Bezier(a.position, a.position + a.rightTangent, b.position + b.leftTangent, b.position, t));
        }
    }
    return outline;
}

float SplineShape::SignedArea2(std::span<const glm::vec2> polygon) {
    float area = 0.0f;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % n];
        // Shoelace sum; a counter-clockwise unit square adds up to 2.
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<std::uint32_t> SplineShape::Triangulate(std::span<const glm::vec2> polygon) {
    std::vector<std::uint32_t> triangles;
    std::vector<std::uint32_t> ring;
    for (std::uint32_t i = 0; i < polygon.size(); ++i) {
        if (ring.empty() || glm::distance(polygon[ring.back()], polygon[i]) > 1e-7f) {
            ring.push_back(i);
        }
    }
    // The ring is closed, so trailing points that coincide with the first are duplicates too.
    while (ring.size() > 1 && glm::distance(polygon[ring.front()], polygon[ring.back()]) <= 1e-7f) {
        ring.pop_back();
    }
    if (ring.size() < 3) {
        return triangles;
    }
    // Only the index order is reversed, which makes a positive cross product mean a convex corner
    // below, whatever the input winding.
    if (SignedArea2(polygon) < 0.0f) {
        std::reverse(ring.begin(), ring.end());
    }
    // Each pass clips one ear; a pass that finds none (a crossing outline) clips the flattest corner so
    // the loop always ends after at most n passes.
    while (ring.size() >= 3) {
        const std::size_t n = ring.size();
        std::size_t ear = n;
        std::size_t flattest = 0;
        float flattestCross = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < n && ear == n; ++i) {
            const glm::vec2 a = polygon[ring[(i + n - 1) % n]];
            const glm::vec2 b = polygon[ring[i]];
            const glm::vec2 c = polygon[ring[(i + 1) % n]];
            const float cross = Cross(a, b, c);
            // The scan stops at the first ear, so flattest covers the whole ring exactly when no
            // ear was found, the one case that uses it.
            if (std::abs(cross) < flattestCross) {
                flattestCross = std::abs(cross);
                flattest = i;
            }
            if (cross <= 0.0f) {
                continue; // reflex or straight corner
            }
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) {
                    continue;
                }
                const glm::vec2 p = polygon[ring[k]];
                // Points sharing a corner's coordinates are passed over. InsideTriangle counts
                // edges as inside, so an outline that touches itself at a vertex would otherwise
                // block valid ears.
                if (p != a && p != b && p != c && InsideTriangle(p, a, b, c)) {
                    empty = false;
                }
            }
            if (empty) {
                ear = i;
            }
        }
        const std::size_t clip = ear != n ? ear : flattest;
        const glm::vec2 a = polygon[ring[(clip + n - 1) % n]];
        const glm::vec2 b = polygon[ring[clip]];
        const glm::vec2 c = polygon[ring[(clip + 1) % n]];
        // An ear always passes. A flattest corner may be straight or reflex; it is then removed
        // without a triangle, which keeps the output counter-clockwise.
        if (Cross(a, b, c) > 0.0f) {
            triangles.insert(triangles.end(), {ring[(clip + n - 1) % n], ring[clip], ring[(clip + 1) % n]});
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(clip));
    }
    return triangles;
}

} // namespace engine
