/*
 * Each frame, adds speed times scaled frame time to the object's current local rotation.
 */
#include "demo/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace demo {

void Spinner::Update() {
    const float radians = glm::radians(degreesPerSecond * engine::Time::deltaTime());
    const glm::quat turn = glm::angleAxis(radians, glm::normalize(axis));
    // Multiplying on the left turns about the parent's axes; normalising stops rounding errors
    // building up.
    transform().SetLocalRotation(glm::normalize(turn * transform().localRotation()));
}

} // namespace demo
