#pragma once
// Spinner: turns its object about a local axis at a steady rate (the showcase turntables and sprites).
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace demo {

class Spinner : public engine::Component {
public:
    /// The axis turned about, in the parent's space; need not be normalised, must not be zero.
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    /// Degrees per second of scaled game time; negative turns the other way.
    float degreesPerSecond = 12.0f;

    /// Adds this frame's share of the turn.
    void Update() override;
};

} // namespace demo
