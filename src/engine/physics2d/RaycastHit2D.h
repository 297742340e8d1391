#pragma once
// RaycastHit2D: the result of a 2D ray query; converts to false when nothing was hit.
#include <glm/glm.hpp>

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    /// The collider hit; nullptr when the ray hit nothing.
    Collider2D* collider = nullptr;
    /// The rigidbody of the collider hit; nullptr for a static collider or no hit.
    Rigidbody2D* rigidbody = nullptr;
    /// The transform of the collider hit; nullptr for no hit.
    Transform* transform = nullptr;
    /// World point where the ray met the collider (the origin for a ray that starts inside one).
    glm::vec2 point{0.0f};
    /// Surface normal at the point; for a ray that starts inside a collider, the reversed ray direction
    /// (zero for a zero-length ray).
    glm::vec2 normal{0.0f};
    /// Distance from the origin to the point.
    float distance = 0.0f;
    /// distance divided by the ray's length (0 for a ray that starts inside a collider).
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
