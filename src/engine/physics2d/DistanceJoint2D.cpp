/*
 * Every setter stores its value and then drops the live joint through Rebuild, so the settings
 * reach Box2D only when CreateJoint runs again.
 */
#include "engine/physics2d/DistanceJoint2D.h"

#include "engine/physics2d/Box2DConvert.h"

namespace engine {

using physics2d_detail::ToB2;

void DistanceJoint2D::SetDistance(float distance) {
    distance_ = distance;
    autoConfigureDistance_ = false;
    Rebuild();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
    autoConfigureDistance_ = autoConfigure;
    Rebuild();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    Rebuild();
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body& self, b2Body& connected,
                                      const glm::vec2& worldAnchor, const glm::vec2& worldConnectedAnchor) {
    if (autoConfigureDistance_) {
        // The measured value replaces distance_, so distance() reports it afterwards: anchors at
        // (0, 0) and (3, 4) give 5.
        distance_ = glm::length(worldConnectedAnchor - worldAnchor);
    }
    b2DistanceJointDef def;
    def.Initialize(&self, &connected, ToB2(worldAnchor), ToB2(worldConnectedAnchor));
    // A zero or negative distance becomes b2_linearSlop, keeping the length positive. Equal limits
    // then make a rod, a minimum of 0 a rope.
    def.length = std::max(distance_, b2_linearSlop);
    def.maxLength = def.length;
    def.minLength = maxDistanceOnly_ ? 0.0f : def.length;
    def.stiffness = 0.0f; // rigid
    def.damping = 0.0f;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

} // namespace engine
