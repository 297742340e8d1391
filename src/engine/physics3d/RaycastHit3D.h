#pragma once
// RaycastHit3D: one hit of a 3D ray query. A miss has no collider and converts to false.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit3D {
    /// The collider hit; nullptr for a miss.
    Collider* collider = nullptr;
    /// The rigidbody carrying that collider; nullptr for a static collider or a miss.
    Rigidbody* rigidbody = nullptr;
    /// Where the ray met the surface, in world space.
    glm::vec3 point{0.0f};
    /// The surface normal there, pointing back towards the ray's origin side.
    glm::vec3 normal{0.0f};
    /// Distance from the ray's origin to the point.
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
