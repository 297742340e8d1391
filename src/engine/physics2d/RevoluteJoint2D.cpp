/*
 * Keeps the hinge's settings in degrees and mirrors them into the Box2D joint, which works in
 * radians. Each setter stores its value first and forwards it only while a joint exists.
 * CreateJoint reads the stored values, so settings made earlier take effect then and survive the
 * joint being destroyed and made again.
 */
#include "engine/physics2d/RevoluteJoint2D.h"

#include "engine/physics2d/Box2DConvert.h"

namespace engine {

using physics2d_detail::ToB2;

namespace {
// The cast is unchecked and relies on the joint having been made by CreateJoint below, which
// builds a revolute joint.
b2RevoluteJoint* AsRevolute(b2Joint* joint) {
    return static_cast<b2RevoluteJoint*>(joint);
}
} // namespace

void RevoluteJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (joint() != nullptr) {
        AsRevolute(joint())->EnableLimit(use);
    }
}

void RevoluteJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    // Box2D requires lower <= upper, so the arguments may come in either order: (90, -30) is
    // stored as -30 and 90.
    lowerAngle_ = std::min(lowerDegrees, upperDegrees);
    upperAngle_ = std::max(lowerDegrees, upperDegrees);
    if (joint() != nullptr) {
        AsRevolute(joint())->SetLimits(glm::radians(lowerAngle_), glm::radians(upperAngle_));
    }
}

void RevoluteJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (joint() != nullptr) {
        AsRevolute(joint())->EnableMotor(use);
    }
}

void RevoluteJoint2D::SetMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    if (joint() != nullptr) {
        AsRevolute(joint())->SetMotorSpeed(glm::radians(degreesPerSecond));
    }
}

void RevoluteJoint2D::SetMaxMotorTorque(float torque) {
    maxMotorTorque_ = torque;
    if (joint() != nullptr) {
        AsRevolute(joint())->SetMaxMotorTorque(torque);
    }
}

float RevoluteJoint2D::jointAngle() const {
    return joint() != nullptr ? glm::degrees(AsRevolute(joint())->GetJointAngle()) : 0.0f;
}

b2Joint* RevoluteJoint2D::CreateJoint(b2World& world, b2Body& self, b2Body& connected,
                                      const glm::vec2& worldAnchor, const glm::vec2& worldConnectedAnchor) {
    // Box2D's angle is of body B relative to body A; the own body is B so the angle follows it.
    b2RevoluteJointDef def;
    def.Initialize(&connected, &self, ToB2(worldAnchor));
    // Must follow Initialize, which derives both local anchors from the one world anchor. This
    // replaces the connected body's anchor with its own point; if the two points differ, the
    // solver pulls them together.
    def.localAnchorA = connected.GetLocalPoint(ToB2(worldConnectedAnchor));
    def.enableLimit = useLimits_;
    def.lowerAngle = glm::radians(lowerAngle_);
    def.upperAngle = glm::radians(upperAngle_);
    def.enableMotor = useMotor_;
    def.motorSpeed = glm::radians(motorSpeed_);
    def.maxMotorTorque = maxMotorTorque_;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

} // namespace engine
