/*
 * Converts outlines into convex polygons that Box2D can take. EmitPolygon is the entry: it welds
 * near-duplicate points, drops outlines with too little area, and then either passes a small
 * convex outline straight on or sends the triangles from Triangulate one by one. Both routes end
 * in EmitConvex, which welds and measures again, because a triangle cut from a good outline can
 * still be a sliver. The sink may therefore be called several times for one outline, or not at
 * all.
 */
#include "engine/physics2d/PolygonDecomposition2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    // Counter-clockwise triangle: inside or on an edge when no edge has p strictly to its right.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Box2D welds vertices closer than half the linear slop and needs a real area; stay clear of both.
constexpr float WELD = b2_linearSlop;
constexpr float MIN_AREA2 = 8.0f * b2_linearSlop * b2_linearSlop;

void EmitConvex(const std::vector<glm::vec2>& points, const std::function<void(const b2Shape&)>& sink) {
    const std::vector<glm::vec2> welded = WeldPoints(points, WELD, true);
    if (welded.size() < 3 || welded.size() > b2_maxPolygonVertices ||
        std::abs(SignedArea2(welded)) < MIN_AREA2) {
        return;
    }
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < welded.size(); ++i) {
        vertices[i].Set(welded[i].x, welded[i].y);
    }
    // The shape lives on the stack, so the sink must use or clone it before it returns and must
    // not keep its address.
    b2PolygonShape shape;
    shape.Set(vertices, static_cast<int32>(welded.size()));
    sink(shape);
}
} // namespace

// Each point is measured against the last kept point, not the last input point, so a run of tiny
// steps still leaves points behind. With tolerance 1 and x = 0, 0.6, 1.2, the 0.6 is dropped and
// the 1.2 is kept, being 1.2 away from 0.
std::vector<glm::vec2> WeldPoints(const std::vector<glm::vec2>& points, float tolerance, bool closed) {
    std::vector<glm::vec2> out;
    out.reserve(points.size());
    const float tol2 = tolerance * tolerance;
    for (const glm::vec2& p : points) {
        const glm::vec2 d = out.empty() ? glm::vec2(INFINITY) : p - out.back();
        if (out.empty() || glm::dot(d, d) >= tol2) {
            out.push_back(p);
        }
    }
    if (closed && out.size() > 1) {
        const glm::vec2 d = out.back() - out.front();
        if (glm::dot(d, d) < tol2) {
            out.pop_back();
        }
    }
    return out;
}

// Shoelace sum over the edges, with the modulo closing the outline. The unit square centred on the
// origin, counter-clockwise, adds 0.5 per edge and gives 2, twice its area.
float SignedArea2(const std::vector<glm::vec2>& outline) {
    float area = 0;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        area += Cross(outline[i], outline[(i + 1) % n]);
    }
    return area;
}

bool IsConvex(const std::vector<glm::vec2>& outline) {
    const std::size_t n = outline.size();
    if (n < 3) {
        return false;
    }
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2& a = outline[i];
        const glm::vec2& b = outline[(i + 1) % n];
        const glm::vec2& c = outline[(i + 2) % n];
        const float turn = Cross(b - a, c - b);
        if (std::abs(turn) < 1e-9f) {
            continue; // collinear vertices do not break convexity
        }
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) {
            return false;
        }
        sign = s;
    }
    // Still zero when every turn was flat: points on one line enclose nothing and do not count as
    // convex.
    return sign != 0;
}

std::vector<Triangle2D> Triangulate(std::vector<glm::vec2> outline) {
    std::vector<Triangle2D> out;
    if (outline.size() < 3) {
        return out;
    }
    // The ear test below takes a positive turn as a convex corner, which holds only for
    // counter-clockwise order.
    if (SignedArea2(outline) < 0) {
        std::reverse(outline.begin(), outline.end());
    }
    // Clipping removes indices from the ring and leaves the outline itself untouched, so corners
    // can be told apart by index rather than by comparing coordinates.
    std::vector<std::size_t> ring(outline.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i] = i;
    }
    // Each pass removes exactly one vertex or returns, so the loop ends. With no flat vertices
    // dropped, n vertices give n - 2 triangles: an L with six corners gives three ears and the
    // final triangle, four in all.
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < m && !clipped; ++i) {
            const glm::vec2& a = outline[ring[(i + m - 1) % m]];
            const glm::vec2& b = outline[ring[i]];
            const glm::vec2& c = outline[ring[(i + 1) % m]];
            if (Cross(b - a, c - b) <= 0) {
                continue; // reflex or flat: not an ear
            }
            bool empty = true;
            for (std::size_t j = 0; j < m && empty; ++j) {
                const std::size_t k = ring[j];
                if (k == ring[(i + m - 1) % m] || k == ring[i] || k == ring[(i + 1) % m]) {
                    continue;
                }
                empty = !InTriangle(outline[k], a, b, c);
            }
            if (empty) {
                out.push_back({a, b, c});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                // Ends the scan: the erase has made both m and the neighbour positions stale, so
                // the next pass starts afresh.
                clipped = true;
            }
        }
        if (!clipped) {
            // No ear: a flat vertex adds no area and can go; otherwise the outline crosses itself.
            bool removed = false;
            for (std::size_t i = 0; i < m && !removed; ++i) {
                const glm::vec2& a = outline[ring[(i + m - 1) % m]];
                const glm::vec2& b = outline[ring[i]];
                const glm::vec2& c = outline[ring[(i + 1) % m]];
                if (std::abs(Cross(b - a, c - b)) < 1e-9f) {
                    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                    removed = true;
                }
            }
            if (!removed) {
                return out;
            }
        }
    }
    // These last three may lie almost on a line; EmitConvex filters such a triangle out by its
    // area.
    out.push_back({outline[ring[0]], outline[ring[1]], outline[ring[2]]});
    return out;
}

void EmitPolygon(const std::vector<glm::vec2>& outline, const std::function<void(const b2Shape&)>& sink) {
    const std::vector<glm::vec2> welded = WeldPoints(outline, WELD, true);
    if (welded.size() < 3 || std::abs(SignedArea2(welded)) < MIN_AREA2) {
        return;
    }
    if (welded.size() <= b2_maxPolygonVertices && IsConvex(welded)) {
        EmitConvex(welded, sink);
        return;
    }
    for (const Triangle2D& t : Triangulate(welded)) {
        EmitConvex({t[0], t[1], t[2]}, sink);
    }
}

} // namespace engine
