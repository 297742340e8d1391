#pragma once
// Collider: the base of the 3D collider shapes. A collider's shape goes on the body of the nearest enabled
// Rigidbody on its object or an ancestor, or else on a static collision object of its own. The shape is
// described in the object's local space: `center` and the transform's scale apply, and it is rebuilt when
// its size, scale or placement on the body changes. A trigger takes no contact response and reports
// overlaps through OnTrigger…; a trigger under a rigidbody rides along with the body as an object of its
// own, so the body's solid colliders keep colliding.
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld3D;
class Rigidbody;

/// Surface response of a collider. Two colliders combine their friction as the square root of the
/// product and their bounciness as the larger of the two.
struct PhysicsMaterial {
    /// Coulomb friction, usually 0 to 1.
    float friction = 0.6f;
    /// Restitution, 0 (no bounce) to 1.
    float bounciness = 0.0f;
};

class Collider : public Component {
public:
    ~Collider() override;

    /// Registers with the scene's 3D world; the shape is built at the next physics sync.
    void OnEnable() override;
    /// Takes the shape out; every contact the collider had ends with an exit, delivered at once.
    void OnDisable() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// The shape's centre in the object's local space.
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& material);

    /// The rigidbody carrying this collider; nullptr for a static collider (or before the first sync).
    Rigidbody* attachedRigidbody() const { return attached_; }
    /// The order in which colliders first joined a world, unique for the process; queries and contact
    /// deliveries follow it, so a run is reproducible.
    std::uint32_t serial() const { return serial_; }
    /// True when the shape is in the world now (enabled, synced, not scaled to nothing).
    bool hasShape() const { return shape_ != nullptr; }

protected:
    Collider();
    /// The shape for the given world scale of the object, centred at the shape's own origin (the world
    /// places it at `center`). nullptr when the size or scale makes it empty.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const = 0;
    /// Asks for a rebuild at the next physics sync (size changes in the derived shapes).
    void MarkShapeDirty();
    /// True for shapes Bullet can only collide as static geometry (triangle meshes).
    virtual bool staticOnly() const { return false; }

private:
    friend class PhysicsWorld3D;
    friend class Rigidbody;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    PhysicsMaterial material_;

    // World-owned state: set by PhysicsWorld3D only.
    PhysicsWorld3D* world_ = nullptr; // registered from the first enable until destruction
    std::size_t worldIndex_ = SIZE_MAX;
    std::uint32_t serial_ = 0;      // unique for the process: orders pairs so deliveries are reproducible
    Rigidbody* attached_ = nullptr; // invariant: listed in attached_->colliders_
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> ownObject_; // the static object of a collider without a rigidbody
    std::uint64_t syncedChange_ = UINT64_MAX;      // transform changeCount the shape was placed for
    glm::vec3 builtScale_{0.0f};
    int childIndex_ = 0;             // position in the carrying body's compound shape
    glm::vec3 placedPosition_{0.0f}; // the shape's pose in its body's frame, as last placed
    glm::quat placedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    int layer_ = -1; // layer the own object was filtered with
    bool shapeDirty_ = true;
    bool warnedStatic_ = false; // a static-only shape on a rigidbody was reported
    long listensStep_ = -1;     // the step for which listens_ holds
    bool listens_ = false;      // a component of the object (or the body's object) may take callbacks
};

} // namespace engine
