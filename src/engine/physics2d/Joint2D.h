#pragma once
// Joint2D: the base of the 2D joints. A joint ties the Rigidbody2D on its own object to `connectedBody`, or
// to a fixed point of the world when that is empty. It is created at the first physics sync at which both
// bodies exist, and re-created after any setting changes or a joined body comes back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

class Joint2D : public Component {
public:
    ~Joint2D() override;

    void OnEnable() override;
    void OnDisable() override;

    /// The other body; empty joins the own body to a fixed point of the world.
    Rigidbody2D* connectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);
    /// The joint point on the own body, in the object's local space.
    glm::vec2 anchor() const { return anchor_; }
    void SetAnchor(const glm::vec2& anchor);
    /// The joint point on the connected body in its local space (a world point without a connected body).
    glm::vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const glm::vec2& anchor);
    /// True (default): connectedAnchor is computed when the joint is created, so the anchors coincide.
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);
    /// True lets the two joined bodies collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    /// True while the Box2D joint exists.
    bool isCreated() const { return joint_ != nullptr; }
    /// The force the joint applied in the last step, in newtons (zero when not created).
    glm::vec2 reactionForce() const;

protected:
    Joint2D() = default;
    /// Creates the Box2D joint between the bodies with the anchors in world space.
    virtual b2Joint* CreateJoint(b2World& world, b2Body& self, b2Body& connected,
                                 const glm::vec2& worldAnchor, const glm::vec2& worldConnectedAnchor) = 0;
    /// Re-creates the joint at the next physics sync (after a setting changed).
    void Rebuild();
    /// The live Box2D joint, or nullptr; for setters that can change a joint in place.
    b2Joint* joint() const { return joint_; }

private:
    friend class PhysicsWorld2D;

    Ref<Rigidbody2D> connectedBody_;
    bool hasConnectedBody_ = false; // a body was set: while it is gone there is no joint
    glm::vec2 anchor_{0.0f};
    glm::vec2 connectedAnchor_{0.0f};
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;

    // World-owned state: set by PhysicsWorld2D only.
    PhysicsWorld2D* world_ = nullptr;
    std::size_t worldIndex_ = SIZE_MAX;
    b2Joint* joint_ = nullptr;
};

} // namespace engine
