/*
 * Ties a joint's settings to its physics world: enabling registers it there, while disabling or
 * changing a setting destroys only the Box2D joint. The destructor is what removes the
 * registration, so the world keeps no pointer to a dead joint.
 */
#include "engine/physics2d/Joint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Joint2D::~Joint2D() {
    if (world_ != nullptr) {
        world_->Remove(*this);
    }
}

void Joint2D::OnEnable() {
    // A joint that already has a world is not added a second time when it is enabled again.
    if (Scene* scene = gameObject().scene(); scene != nullptr && world_ == nullptr) {
        scene->Extension<PhysicsWorld2D>().Add(*this);
    }
}

void Joint2D::OnDisable() {
    if (world_ != nullptr) {
        world_->DestroyJoint(*this);
    }
}

void Joint2D::Rebuild() {
    if (world_ != nullptr) {
        world_->DestroyJoint(*this);
    }
}

Rigidbody2D* Joint2D::connectedBody() const {
    return connectedBody_.Get();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    // Tells a body that was set and has since gone from a null passed on purpose, which means the
    // world.
    hasConnectedBody_ = body != nullptr;
    Rebuild();
}

void Joint2D::SetAnchor(const glm::vec2& anchor) {
    anchor_ = anchor;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(const glm::vec2& anchor) {
    connectedAnchor_ = anchor;
    autoConfigureConnectedAnchor_ = false;
    Rebuild();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    autoConfigureConnectedAnchor_ = autoConfigure;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Rebuild();
}

glm::vec2 Joint2D::reactionForce() const {
    if (joint_ == nullptr) {
        return glm::vec2(0.0f);
    }
    // Box2D reports the impulse of the last step; the world steps at the fixed step.
    return physics2d_detail::ToGlm(joint_->GetReactionForce(1.0f / Time::fixedDeltaTime()));
}

} // namespace engine
