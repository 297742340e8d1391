#pragma once
// Rigidbody: puts its object under 3D physics. It owns one Bullet body in its scene's world, follows its
// transform when code moves the object (or its parent moves it), and writes the simulated pose back to the
// transform after every fixed step. Colliders on its object and on descendants without a nearer rigidbody
// become the shapes of its body.
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld3D;

/// Force: over the next step, mass-dependent. Acceleration: over the next step, mass-independent.
/// Impulse: at once, mass-dependent. VelocityChange: at once, mass-independent.
enum class EForceMode { Force, Acceleration, Impulse, VelocityChange };
/// Continuous sweeps the body's motion each step so it cannot pass through thin static geometry.
enum class ECollisionDetectionMode { Discrete, Continuous };

/// Axes a body may not move along or turn about; combine with |.
enum ERigidbodyConstraints : std::uint32_t {
    FREEZE_NONE = 0,
    FREEZE_POSITION_X = 1u << 1,
    FREEZE_POSITION_Y = 1u << 2,
    FREEZE_POSITION_Z = 1u << 3,
    FREEZE_ROTATION_X = 1u << 4,
    FREEZE_ROTATION_Y = 1u << 5,
    FREEZE_ROTATION_Z = 1u << 6,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
    FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
    FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
};

/// Everything a rigidbody starts with; AddComponent<Rigidbody>(def) or the setters change it.
struct RigidbodyDef {
    /// Mass in kilograms (> 0).
    float mass = 1.0f;
    /// True moves the body only by MovePosition / MoveRotation or its transform; it pushes dynamic bodies.
    bool isKinematic = false;
    /// False leaves the body out of the world's gravity.
    bool useGravity = true;
    /// Linear damping: each step the velocity is divided by (1 + dt × drag).
    float drag = 0.0f;
    /// Angular damping, the same way.
    float angularDrag = 0.05f;
    /// The angular speed is capped to this many radians per second before and after every step. A
    /// negative limit caps at its magnitude (a limit is a speed; the sign carries no direction).
    float maxAngularVelocity = 7.0f;
    /// ERigidbodyConstraints bits.
    std::uint32_t constraints = FREEZE_NONE;
    ECollisionDetectionMode collisionDetectionMode = ECollisionDetectionMode::Discrete;
    /// False keeps the body awake whatever it does (a body that must react to every push).
    bool canSleep = true;
    /// Initial linear velocity in units per second.
    glm::vec3 velocity{0.0f};
    /// Initial angular velocity in radians per second.
    glm::vec3 angularVelocity{0.0f};
};

class Rigidbody : public Component {
public:
    Rigidbody();
    explicit Rigidbody(const RigidbodyDef& def);
    ~Rigidbody() override;

    /// Registers with the scene's 3D world; the body is built at the next physics sync.
    void OnEnable() override;
    /// Takes the body out of the world; its contacts end with exits delivered at once.
    void OnDisable() override;

    float mass() const { return def_.mass; }
    /// Values at or below zero are taken as 1e-7 (a body needs some mass to move).
    void SetMass(float mass);
    bool isKinematic() const { return def_.isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return def_.useGravity; }
    void SetUseGravity(bool use);
    float drag() const { return def_.drag; }
    void SetDrag(float drag);
    float angularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float drag);
    float maxAngularVelocity() const { return def_.maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    std::uint32_t constraints() const { return def_.constraints; }
    /// Frozen axes lose their velocity at once and keep their position and angle from then on.
    void SetConstraints(std::uint32_t constraints);
    bool freezeRotation() const { return (def_.constraints & FREEZE_ROTATION) == FREEZE_ROTATION; }
    void SetFreezeRotation(bool freeze);
    ECollisionDetectionMode collisionDetectionMode() const { return def_.collisionDetectionMode; }
    void SetCollisionDetectionMode(ECollisionDetectionMode mode);
    bool canSleep() const { return def_.canSleep; }
    void SetCanSleep(bool canSleep);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    /// Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    /// The body's simulated position (the transform's before the body exists).
    glm::vec3 position() const;
    glm::quat rotation() const;

    /// Principal moments of inertia (kg·m²); computed from the colliders until set.
    glm::vec3 inertiaTensor() const { return inertia_; }
    void SetInertiaTensor(const glm::vec3& inertia);
    /// The orientation of the principal axes in the object's local space.
    glm::quat inertiaTensorRotation() const { return inertiaRotation_; }
    void SetInertiaTensorRotation(const glm::quat& rotation);
    /// Goes back to the inertia the colliders give, with unrotated axes.
    void ResetInertiaTensor();

    /// Adds a force or a change of velocity at the centre of mass, by mode; wakes the body.
    void AddForce(const glm::vec3& force, EForceMode mode = EForceMode::Force);
    /// The same at a world point, which also turns the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            EForceMode mode = EForceMode::Force);
    /// Adds a torque (world axes) by mode: Force N·m, Acceleration rad/s², Impulse N·m·s, VelocityChange
    /// rad/s.
    void AddTorque(const glm::vec3& torque, EForceMode mode = EForceMode::Force);
    /// Kinematic: moves to `position` during the next step with the velocity that takes it there, so it
    /// pushes and carries dynamic bodies. Dynamic: places the body there for the next step.
    void MovePosition(const glm::vec3& position);
    /// The same for the rotation (on a dynamic body it sets the rotation the next step starts from).
    void MoveRotation(const glm::quat& rotation);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    /// The colliders carried by this body (valid until the next physics sync).
    const std::vector<Collider*>& attachedColliders() const { return colliders_; }

private:
    friend class PhysicsWorld3D;
    friend class Collider;

    /// A force or torque asked for before the body existed, replayed once it is built.
    struct Deferred {
        glm::vec3 value;
        glm::vec3 point;
        EForceMode mode;
        int kind; // 0 force at the centre, 1 force at a point, 2 torque
    };

    /// Pushes the settings (damping off, gravity, freezes, sleeping, continuous detection) to the body.
    void ApplySettings();
    /// Mass and inertia from the current shape, or the set inertia.
    void ApplyMass();
    void ApplyForce(const Deferred& d);

    RigidbodyDef def_;
    glm::vec3 inertia_{0.0f};
    glm::quat inertiaRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool customInertia_ = false;
    bool customInertiaRotation_ = false;

    // World-owned state: set by PhysicsWorld3D only.
    PhysicsWorld3D* world_ = nullptr; // registered from the first enable until destruction
    std::size_t worldIndex_ = SIZE_MAX;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_; // used when the body carries more than one shape
    std::vector<Collider*> colliders_;          // invariant: c->attached_ == this for each
    std::vector<Collider*> shapeColliders_;     // the colliders by child index of the body's shape
    std::uint64_t syncedChange_ = UINT64_MAX;   // transform changeCount the body last agreed with
    bool shapeDirty_ = true;
    bool inWorld_ = false;
    int layer_ = -1;
    std::vector<Deferred> deferred_;
    glm::vec3 angularAcceleration_{0.0f}; // torque-mode Acceleration, applied over the next step
    std::optional<glm::vec3> movePosition_;
    std::optional<glm::quat> moveRotation_;
    bool moved_ = false;                          // a kinematic move was applied in this step
    glm::quat principal_{1.0f, 0.0f, 0.0f, 0.0f}; // body frame in the object's frame (inertia rotation)
    glm::vec3 frozenAt_{0.0f};                    // position before the step, for frozen position axes
};

} // namespace engine
