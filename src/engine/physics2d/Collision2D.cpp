/*
 * Copies collision data and fetches a stay's contact points from the tracker only when they are
 * first asked for.
 */
#include "engine/physics2d/Collision2D.h"

#include "engine/physics2d/ContactTracker2D.h"

namespace engine {

Collision2D::Collision2D(const Collision2D& other) {
    *this = other;
}

Collision2D& Collision2D::operator=(const Collision2D& other) {
    if (this != &other) {
        collider = other.collider;
        otherCollider = other.otherCollider;
        rigidbody = other.rigidbody;
        otherRigidbody = other.otherRigidbody;
        gameObject = other.gameObject;
        transform = other.transform;
        relativeVelocity = other.relativeVelocity;
        // Goes through contacts() rather than contacts_, so points still pending in the source are
        // read before they are copied. The copy then needs no tracker.
        contacts_ = other.contacts();
        pendingFrom_ = nullptr;
        firstSide_ = other.firstSide_;
    }
    return *this;
}

const std::vector<ContactPoint2D>& Collision2D::contacts() const {
    if (pendingFrom_ != nullptr) {
        ContactTracker2D* tracker = pendingFrom_;
        // Cleared so that later calls return the stored points instead of gathering again.
        pendingFrom_ = nullptr;
        tracker->FillStayPoints(*this);
    }
    return contacts_;
}

} // namespace engine
