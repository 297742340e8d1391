#pragma once
// SplineShape: a closed outline through points, each with a left and a right tangent (cubic Bézier
// handles, relative to the point), sampled into a polygon, filled by ear clipping and outlined by a line.
#include "engine/render/LineTessellator.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct SplinePoint {
    /// The point the outline passes through.
    glm::vec2 position{0.0f};
    /// Handle towards the previous point, relative to position; zero makes that side straight.
    glm::vec2 leftTangent{0.0f};
    /// Handle towards the next point, relative to position.
    glm::vec2 rightTangent{0.0f};
};

class SplineShape {
public:
    /// The closed outline: each curved segment is sampled `samplesPerSegment` times, each straight
    /// one (both handles zero) once. The first point is not repeated at the end.
    static std::vector<glm::vec2> Sample(std::span<const SplinePoint> points, int samplesPerSegment = 12);
    /// Triangles (index triples, counter-clockwise) covering a simple polygon of either winding.
    /// Degenerate input (fewer than three distinct corners) gives none; a self-crossing outline is
    /// covered as well as ear clipping can, without looping forever.
    static std::vector<std::uint32_t> Triangulate(std::span<const glm::vec2> polygon);
    /// Twice the signed area (positive for counter-clockwise).
    static float SignedArea2(std::span<const glm::vec2> polygon);
};

} // namespace engine
