/*
 * Shared helpers for movers: fetch the rigid body, find the parent's position, and move the body.
 */
#include "bottle/GenericInteractive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"

namespace bottle {

void GenericInteractive::TakeBody(engine::Ref<engine::Rigidbody>& body) {
    body = gameObject().GetComponent<engine::Rigidbody>();
    // The reference stays empty in this case, and MoveBody then does nothing.
    if (body.Get() == nullptr) {
        engine::Log::Warning("{}: a mover needs a kinematic Rigidbody on its object; it stays where it is",
                             gameObject().Path());
    }
}

glm::vec3 GenericInteractive::ParentPosition() const {
    const engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->position() : glm::vec3(0.0f);
}

// The position is used as given, so the caller adds any offset to ParentPosition() beforehand.
void GenericInteractive::MoveBody(const engine::Ref<engine::Rigidbody>& body, const glm::vec3& position) {
    if (engine::Rigidbody* rb = body.Get()) {
        rb->MovePosition(position);
    }
}

} // namespace bottle
