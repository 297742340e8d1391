/*
 * Fits a closed spline around a ring of moving rim points. Awake and each Update run the same
 * pass: it checks the references, matches the number of spline points to the ring, then places
 * each point and turns its tangents. Tangent lengths live in the spline itself: they are seeded
 * when the count changes, and later passes only turn them.
 */
#include "physicslevels/SpriteBoyd.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteShapeRenderer.h"

#include <glm/geometric.hpp>

namespace physicslevels {

void SpriteBoyd::UpdateVerticies() {
    engine::SpriteShapeRenderer* shape = spriteShape.Get();
    if (shape == nullptr || ponints.size() < 2) {
        return;
    }
    const std::size_t count = ponints.size() - 1; // the last rim point is not used
    if (shape->points.size() != count) {
        // New points have no tangent length, so they must be seeded before the loop below, which
        // keeps whatever length it finds.
        shape->points.resize(count);
        SeedTangents();
    }
    const engine::Transform& frame = shape->transform();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Transform* rim = ponints[i].Get();
        if (rim == nullptr) {
            continue;
        }
        const glm::vec3 local = frame.InverseTransformPoint(rim->position());
        const glm::vec2 p{local.x, local.y};
        const float length = glm::length(p);
        // Unit vector from the rim point to the centre. A point on the centre has no direction,
        // and zero avoids the division.
        const glm::vec2 d = length < 1e-5f ? glm::vec2(0.0f) : -p / length;
        const auto* circle = rim->gameObject().GetComponent<engine::CircleCollider2D>();
        const float r = circle != nullptr ? circle->radius() : 0.0f;
        engine::SplinePoint& point = shape->points[i];
        // Example: p = (0, 2) gives d = (0, -1), and with r = 0.5 the spline point lands at (0,
        // 2.5).
        glm::vec2 at = p - d * r;
        if (i > 0 && glm::length(at - shape->points[i - 1].position) < MIN_SPACING) {
            at = p - d * (r + splineOffset);
        }
        point.position = at;
        const float l = glm::length(point.leftTangent);
        point.rightTangent = {d.y * l, -d.x * l};
        point.leftTangent = {-d.y * l, d.x * l};
    }
}

void SpriteBoyd::SeedTangents() {
    engine::SpriteShapeRenderer* shape = spriteShape.Get();
    const std::size_t count = shape->points.size();
    float perimeter = 0.0f;
    const engine::Transform& frame = shape->transform();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Transform* a = ponints[i].Get();
        const engine::Transform* b = ponints[(i + 1) % count].Get();
        if (a != nullptr && b != nullptr) {
            const glm::vec3 pa = frame.InverseTransformPoint(a->position());
            const glm::vec3 pb = frame.InverseTransformPoint(b->position());
            perimeter += glm::length(glm::vec2(pb - pa));
        }
    }
    // A perimeter of 12 over 8 points gives 12 / 8 / 3 = 0.5. Tangents that already have a length
    // are kept.
    const float l = count > 0 ? perimeter / static_cast<float>(count) / 3.0f : 0.0f;
    for (engine::SplinePoint& point : shape->points) {
        if (glm::length(point.leftTangent) < 1e-6f) {
            point.leftTangent = {l, 0.0f};
        }
    }
}

} // namespace physicslevels
