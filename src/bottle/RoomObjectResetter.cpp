/*
 * Remembers an object's local pose in Awake and restores the chosen parts in OnDisable.
 */
#include "bottle/RoomObjectResetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"

namespace bottle {

void RoomObjectResetter::Awake() {
    // Local values, not world ones: the room may be moved afterwards, and the object still returns
    // to its place within it.
    initialPosition = transform().localPosition();
    initialRotation = transform().localRotation();
    if (thisRigidbody.Get() == nullptr) {
        thisRigidbody = gameObject().GetComponent<engine::Rigidbody>();
    }
}

void RoomObjectResetter::OnDisable() {
    if (resetPosition) {
        transform().SetLocalPosition(initialPosition);
    }
    if (resetRotation) {
        transform().SetLocalRotation(initialRotation);
    }
    if (engine::Rigidbody* body = thisRigidbody.Get(); resetRigidbody && body != nullptr) {
        body->SetVelocity(glm::vec3(0.0f));
    }
}

} // namespace bottle
