#pragma once
// DistanceJoint2D: keeps the two anchors at a fixed distance (a rod), or at most that far (a rope).
#include "engine/physics2d/Joint2D.h"

namespace engine {

class DistanceJoint2D : public Joint2D {
public:
    /// The distance kept; taken from the anchors' distance at creation while autoConfigureDistance.
    float distance() const { return distance_; }
    void SetDistance(float distance);
    /// True (default): distance is measured when the joint is created.
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool autoConfigure);
    /// True lets the anchors come closer than distance (a rope); false holds them exactly at it.
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& self, b2Body& connected, const glm::vec2& worldAnchor,
                         const glm::vec2& worldConnectedAnchor) override;

private:
    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

} // namespace engine
