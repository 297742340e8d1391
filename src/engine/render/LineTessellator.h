#pragma once
// LineTessellator: turns a polyline into a triangle strip of the sprite vertex format. The width runs
// linearly from start to end along the line's length, as does the colour; joints are mitred (the miter is
// limited so sharp turns do not spike). The strip lies across `viewNormal`, so it faces the camera.
#include "engine/render/SpriteBatch.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <span>
#include <vector>

namespace engine {

/// How a line looks.
struct LineStyle {
    /// Width at the first point, in the units of the points.
    float startWidth = 0.1f;
    /// Width at the last point.
    float endWidth = 0.1f;
    /// Colour at the first point (straight RGBA, 0..1).
    glm::vec4 startColour{1.0f};
    /// Colour at the last point.
    glm::vec4 endColour{1.0f};
    /// Joins the last point back to the first.
    bool loop = false;
};

class LineTessellator {
public:
    /// The longest a miter may grow, in multiples of half the width.
    static constexpr float MITER_LIMIT = 2.0f;

    /// Appends the strip of the points (at least two distinct ones) to the vertex and index lists.
    /// Indices address `vertices` as a whole (the first new vertex is at its old size).
    static void Build(std::span<const glm::vec3> points, const LineStyle& style, glm::vec3 viewNormal,
                      std::vector<SpriteVertex>& vertices, std::vector<std::uint32_t>& indices);
};

} // namespace engine
