#pragma once
// RevoluteJoint2D: a hinge; the bodies share the anchor point and turn freely about it, optionally within
// angle limits and driven by a motor. Angles in degrees, counter-clockwise.
#include "engine/physics2d/Joint2D.h"

namespace engine {

class RevoluteJoint2D : public Joint2D {
public:
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    /// Limits of the joint angle relative to the angle at creation, in degrees.
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void SetLimits(float lowerDegrees, float upperDegrees);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    /// Target speed of the motor in degrees per second.
    float motorSpeed() const { return motorSpeed_; }
    void SetMotorSpeed(float degreesPerSecond);
    /// The largest torque the motor may apply.
    float maxMotorTorque() const { return maxMotorTorque_; }
    void SetMaxMotorTorque(float torque);
    /// The joint angle now, relative to the angle at creation (0 when not created).
    float jointAngle() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& self, b2Body& connected, const glm::vec2& worldAnchor,
                         const glm::vec2& worldConnectedAnchor) override;

private:
    bool useLimits_ = false;
    float lowerAngle_ = 0.0f;
    float upperAngle_ = 359.0f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorTorque_ = 10000.0f;
};

} // namespace engine
