#pragma once
// RoomObjectResetter: puts its object back as the room was built when the object is disabled (its room is
// switched off): the local position and rotation remembered when it was created, and a still body.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Rigidbody;
}

namespace bottle {

class RoomObjectResetter : public engine::Component {
public:
    bool resetPosition = true;
    bool resetRotation = true;
    bool resetRigidbody = false;
    /// The body stilled on a reset; taken from the object when not set.
    engine::Ref<engine::Rigidbody> thisRigidbody;
    glm::vec3 initialPosition{0.0f};
    glm::quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Awake() override;
    void OnDisable() override;
};

} // namespace bottle
