#pragma once
// Collision2D: what a 2D contact callback receives. Seen from the receiving object: `collider`, `rigidbody`,
// `gameObject` and `transform` are the OTHER side, `otherCollider` and `otherRigidbody` are the receiver's
// own, the way the games were written. Valid only during the callback; copy what must outlive it.
#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider2D;
class ContactTracker2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// One point of a 2D contact manifold, in world space.
struct ContactPoint2D {
    /// Where the two shapes touch.
    glm::vec2 point{0.0f};
    /// Unit normal pointing from the other collider towards the receiver's collider (the push-out direction).
    glm::vec2 normal{0.0f};
    /// Signed distance between the shapes at this point; negative when they overlap.
    float separation = 0.0f;
    /// Impulse the solver applied along the normal in the last step (0 for a contact that just began).
    float normalImpulse = 0.0f;
};

class Collision2D {
public:
    Collision2D() = default;
    /// A copy holds its own points (a stay's are read first), so it outlives the callback.
    Collision2D(const Collision2D& other);
    Collision2D& operator=(const Collision2D& other);
    ~Collision2D() = default;

    /// The collider that was touched (the other side). On an exit it may be disabled or being destroyed.
    Collider2D* collider = nullptr;
    /// The receiver's own collider.
    Collider2D* otherCollider = nullptr;
    /// The rigidbody the other collider is attached to; nullptr for a static collider.
    Rigidbody2D* rigidbody = nullptr;
    /// The rigidbody the receiver's collider is attached to; nullptr for a static collider.
    Rigidbody2D* otherRigidbody = nullptr;
    /// The other collider's object (tags and names are read here).
    GameObject* gameObject = nullptr;
    /// The other collider's transform.
    Transform* transform = nullptr;
    /// Linear velocity of the other body minus the receiver's, when the event was produced (for an enter:
    /// before the solver resolved the impact, so it measures how hard they met).
    glm::vec2 relativeVelocity{0.0f};

    /// Contact points in world space, as the step left them; empty on an exit. A stay's points are read
    /// from the physics on the first ask: a pile whose scripts never look costs no point gathering.
    const std::vector<ContactPoint2D>& contacts() const;
    int contactCount() const { return static_cast<int>(contacts().size()); }
    /// The contact normal of the first point (zero when there is no point).
    glm::vec2 normal() const { return contacts().empty() ? glm::vec2(0.0f) : contacts().front().normal; }

private:
    friend class ContactTracker2D;
    mutable std::vector<ContactPoint2D> contacts_;
    // Set while a stay is delivered: the tracker that gathers its points on the first ask, and the side
    // asking (true: the pair's first collider, whose normals are flipped).
    mutable ContactTracker2D* pendingFrom_ = nullptr;
    bool firstSide_ = false;
};

} // namespace engine
