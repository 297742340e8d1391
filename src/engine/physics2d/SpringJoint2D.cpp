/*
 * Holds the spring's settings and turns them into a Box2D distance joint. The setters store a
 * value and call Rebuild, and CreateJoint reads all the settings together when a joint is made.
 */
#include "engine/physics2d/SpringJoint2D.h"

#include "engine/physics2d/Box2DConvert.h"

#include <cfloat>

namespace engine {

using physics2d_detail::ToB2;

void SpringJoint2D::SetDistance(float distance) {
    distance_ = distance;
    // Cleared before Rebuild, since CreateJoint would otherwise overwrite the given distance with
    // the measured one.
    autoConfigureDistance_ = false;
    Rebuild();
}

void SpringJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
    autoConfigureDistance_ = autoConfigure;
    Rebuild();
}

void SpringJoint2D::SetFrequency(float hertz) {
    frequency_ = hertz;
    Rebuild();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    Rebuild();
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body& self, b2Body& connected,
                                    const glm::vec2& worldAnchor, const glm::vec2& worldConnectedAnchor) {
    if (autoConfigureDistance_) {
        // The measured length replaces the stored one, so distance() reports it and it stays as
        // the rest length if auto-configuring is turned off later.
        distance_ = glm::length(worldConnectedAnchor - worldAnchor);
    }
    b2DistanceJointDef def;
    def.Initialize(&self, &connected, ToB2(worldAnchor), ToB2(worldConnectedAnchor));
    // Coinciding anchors or a distance of 0 still get a small positive length.
    def.length = std::max(distance_, b2_linearSlop);
    def.minLength = frequency_ > 0.0f ? b2_linearSlop : def.length; // a spring may stretch and squash freely
    def.maxLength = frequency_ > 0.0f ? FLT_MAX : def.length;
    if (frequency_ > 0.0f) {
        // Derives stiffness from the bodies' masses as they are now, so the frequency holds for
        // light and heavy bodies alike.
        b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, &self, &connected);
    }
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

} // namespace engine
