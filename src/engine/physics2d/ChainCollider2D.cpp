/*
 * Maps a list of local points into the body's frame, welds those that lie too close and emits one
 * Box2D chain, closed or open. The setters only store their value and mark the shape, so the chain
 * is built later from whatever points and loop flag stand then. Too few points emit nothing.
 */
#include "engine/physics2d/ChainCollider2D.h"

#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/PolygonDecomposition2D.h"

namespace engine {

using physics2d_detail::ToB2;

void ChainCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void ChainCollider2D::SetLoop(bool loop) {
    loop_ = loop;
    MarkShapeDirty();
}

void ChainCollider2D::BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const {
    std::vector<b2Vec2> vertices;
    {
        std::vector<glm::vec2> mapped;
        mapped.reserve(points_.size());
        for (const glm::vec2& p : points_) {
            mapped.push_back(toBody.Apply(p + offset()));
        }
        // Box2D asserts on chain vertices closer than its linear slop.
        for (const glm::vec2& p : WeldPoints(mapped, 2.0f * b2_linearSlop, loop_)) {
            vertices.push_back(ToB2(p));
        }
    }
    // Counted after welding, because merged points can leave too few: a loop of three with two
    // welded has n = 2 and gets no shape.
    const auto n = static_cast<int32>(vertices.size());
    b2ChainShape chain;
    if (loop_) {
        if (n < 3) {
            return;
        }
        chain.CreateLoop(vertices.data(), n);
    } else {
        if (n < 2) {
            return;
        }
        // Ghost vertices continue the end segments straight on, so nothing catches on the chain's ends.
        const b2Vec2 prev = vertices[0] + (vertices[0] - vertices[1]);
        // Last points (1, 0) and (3, 0) put the ghost at (5, 0).
        const b2Vec2 next = vertices[n - 1] + (vertices[n - 1] - vertices[n - 2]);
        chain.CreateChain(vertices.data(), n, prev, next);
    }
    sink(chain);
}

} // namespace engine
