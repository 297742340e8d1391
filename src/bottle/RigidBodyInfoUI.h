#pragma once
// RigidBodyInfoUI: a tuning readout of the bottle's body, three lines redrawn every frame:
//   "avZ:" angular velocity about z (radians per second), "naZ:" the angle about z in degrees, negated and
//   wrapped into [0, 360), "vY:" the vertical velocity. Numbers in their shortest exact form ("1.5", "0").
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Rigidbody;
class Text;
} // namespace engine

namespace bottle {

class RigidBodyInfoUI : public engine::Component {
public:
    /// The label written; the readout does nothing without it.
    engine::Ref<engine::Text> label;
    /// The body read; the readout does nothing without it.
    engine::Ref<engine::Rigidbody> body;
    /// Shows the label only while the debug console is open (a scene's readout that stays out of play).
    bool onlyWithConsole = false;

    void Update() override;

    /// The readout's text for these values (zDegrees is the body's z angle).
    static std::string Format(float angularVelocityZ, float zDegrees, float velocityY);
    /// -zDegrees wrapped into [0, 360).
    static float NegatedWrappedAngle(float zDegrees);
};

} // namespace bottle
