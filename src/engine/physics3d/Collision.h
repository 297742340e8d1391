#pragma once
// Collision: what a 3D contact callback receives. Seen from the receiving object: `collider`, `rigidbody`,
// `gameObject` and `transform` are the OTHER side, `otherCollider` and `otherRigidbody` the receiver's own.
// Valid only during the callback; copy what must outlive it.
#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of a 3D contact manifold, in world space.
struct ContactPoint {
    /// Where the two shapes touch (midway between the two surfaces).
    glm::vec3 point{0.0f};
    /// Unit normal pointing from the other collider towards the receiver's collider (the push-out direction).
    glm::vec3 normal{0.0f};
    /// Signed distance between the shapes at this point; negative when they overlap.
    float separation = 0.0f;
    /// Impulse the solver applied along the normal in the last step.
    float impulse = 0.0f;
};

class Collision {
public:
    /// The collider that was touched (the other side). On an exit it may be disabled or being destroyed.
    Collider* collider = nullptr;
    /// The receiver's own collider.
    Collider* otherCollider = nullptr;
    /// The rigidbody the other collider is attached to; nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The rigidbody the receiver's collider is attached to; nullptr for a static collider.
    Rigidbody* otherRigidbody = nullptr;
    /// The other collider's object.
    GameObject* gameObject = nullptr;
    /// The other collider's transform.
    Transform* transform = nullptr;
    /// Contact points in world space; empty on an exit.
    std::vector<ContactPoint> contacts;
    /// Linear velocity of the other body minus the receiver's, after the step that produced the event.
    glm::vec3 relativeVelocity{0.0f};

    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// The point at index i (0 <= i < contactCount()).
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<std::size_t>(i)); }
};

} // namespace engine
