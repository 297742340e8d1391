#pragma once
// SpringJoint2D: a damped spring between the anchors (soft bodies are rings of these).
#include "engine/physics2d/Joint2D.h"

namespace engine {

class SpringJoint2D : public Joint2D {
public:
    /// The spring's rest length; taken from the anchors' distance at creation while autoConfigureDistance.
    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool autoConfigure);
    /// Oscillation frequency in hertz; 0 makes the spring rigid.
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    /// 0 (no damping) to 1 (critical damping).
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& self, b2Body& connected, const glm::vec2& worldAnchor,
                         const glm::vec2& worldConnectedAnchor) override;

private:
    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
    float frequency_ = 1.0f;
    float dampingRatio_ = 0.0f;
};

} // namespace engine
