#pragma once
// Turning outlines into shapes Box2D accepts: Box2D polygons are convex with at most 8 vertices and must not
// be degenerate, so a concave or long outline is cut into triangles (ear clipping) and slivers are dropped.
#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <vector>

class b2Shape;

namespace engine {

using Triangle2D = std::array<glm::vec2, 3>;

/// Drops points closer than `tolerance` to the previous kept point (and, for a closed outline, the last
/// point when it repeats the first).
std::vector<glm::vec2> WeldPoints(const std::vector<glm::vec2>& points, float tolerance, bool closed);

/// Twice the signed area of a closed outline; positive when counter-clockwise.
float SignedArea2(const std::vector<glm::vec2>& outline);

/// True when the closed outline turns the same way at every vertex.
bool IsConvex(const std::vector<glm::vec2>& outline);

/// Cuts a simple (non-self-intersecting) closed outline of either winding into counter-clockwise
/// triangles. A self-intersecting outline yields the ears found before the clipping got stuck.
std::vector<Triangle2D> Triangulate(std::vector<glm::vec2> outline);

/// Emits the outline as Box2D polygons: one polygon when it is convex with at most 8 vertices, else its
/// triangles. Outlines and triangles too small for Box2D are skipped.
void EmitPolygon(const std::vector<glm::vec2>& outline, const std::function<void(const b2Shape&)>& sink);

} // namespace engine
