#pragma once
// Rigidbody2D: puts its object under 2D physics. It owns one Box2D body in its scene's world, follows its
// transform when code moves the object, and writes the simulated pose (x, y, rotation about z) back to the
// transform after every fixed step. Colliders on its object and on descendants without a nearer rigidbody
// become fixtures of its body.
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld2D;

enum class ERigidbodyType2D { Dynamic, Kinematic, Static };
/// Force: applied over the next step (mass × acceleration). Impulse: changes the velocity at once.
enum class EForceMode2D { Force, Impulse };
/// Continuous treats the body as a fast mover that must not tunnel through other moving bodies.
enum class ECollisionDetectionMode2D { Discrete, Continuous };

/// Everything a rigidbody starts with; AddComponent<Rigidbody2D>(def) or the setters change it.
struct Rigidbody2DDef {
    /// How the body moves: by forces (dynamic), by its velocity only (kinematic), or not at all.
    ERigidbodyType2D bodyType = ERigidbodyType2D::Dynamic;
    /// False takes the body and its colliders out of the simulation and out of every query.
    bool simulated = true;
    /// Mass in kilograms; used unless useAutoMass, whatever the colliders' sizes.
    float mass = 1.0f;
    /// True derives the mass from the colliders' areas and densities instead.
    bool useAutoMass = false;
    /// Multiplies the world's gravity for this body.
    float gravityScale = 1.0f;
    /// Linear damping (per second).
    float drag = 0.0f;
    /// Angular damping (per second).
    float angularDrag = 0.05f;
    /// True keeps the body from rotating.
    bool freezeRotation = false;
    ECollisionDetectionMode2D collisionDetectionMode = ECollisionDetectionMode2D::Discrete;
    /// Initial linear velocity in units per second.
    glm::vec2 velocity{0.0f};
    /// Initial angular velocity in degrees per second, counter-clockwise.
    float angularVelocity = 0.0f;
};

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(const Rigidbody2DDef& def) : def_(def) {}
    ~Rigidbody2D() override;

    /// Creates or re-enables the body; colliders below re-attach to it at the next physics sync.
    void OnEnable() override;
    /// Takes the body out of the simulation; its contacts end with exits delivered at once.
    void OnDisable() override;

    ERigidbodyType2D bodyType() const { return def_.bodyType; }
    /// Changes the type; contacts that survive the change continue without a new enter.
    void SetBodyType(ERigidbodyType2D type);
    bool isKinematic() const { return def_.bodyType == ERigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? ERigidbodyType2D::Kinematic : ERigidbodyType2D::Dynamic);
    }
    bool simulated() const { return def_.simulated; }
    /// Switching simulation off ends the body's contacts at once (exits are delivered before this returns).
    void SetSimulated(bool simulated);

    glm::vec2 velocity() const;
    void SetVelocity(const glm::vec2& velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float mass() const;
    /// Sets the mass (and keeps the colliders' shape of the inertia); turns useAutoMass off.
    void SetMass(float mass);
    bool useAutoMass() const { return def_.useAutoMass; }
    void SetUseAutoMass(bool autoMass);
    float gravityScale() const { return def_.gravityScale; }
    void SetGravityScale(float scale);
    float drag() const { return def_.drag; }
    void SetDrag(float drag);
    float angularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return def_.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    ECollisionDetectionMode2D collisionDetectionMode() const { return def_.collisionDetectionMode; }
    void SetCollisionDetectionMode(ECollisionDetectionMode2D mode);

    /// The body's simulated position (the transform's x and y before the body exists).
    glm::vec2 position() const;
    /// The body's simulated rotation in degrees, counter-clockwise, not wrapped.
    float rotation() const;
    /// Centre of mass in world space.
    glm::vec2 worldCenterOfMass() const;
    /// Velocity of the body at a world point (linear plus the rotation's share).
    glm::vec2 GetPointVelocity(const glm::vec2& worldPoint) const;

    /// Applies a force (over the next step) or an impulse (at once) at the centre of mass; wakes the body.
    void AddForce(const glm::vec2& force, EForceMode2D mode = EForceMode2D::Force);
    /// Applies a force or an impulse at a world point, which also turns the body.
    void AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint,
                            EForceMode2D mode = EForceMode2D::Force);
    /// Applies a torque or an angular impulse (in Box2D units: N·m, or kg·m²/s in impulse mode).
    void AddTorque(float torque, EForceMode2D mode = EForceMode2D::Force);
    /// Moves the body to `position` during the next fixed step, with the velocity that takes it there, so a
    /// kinematic mover pushes what it meets. The body's own velocity is restored after that step.
    void MovePosition(const glm::vec2& position);
    /// Turns the body to `degrees` during the next fixed step (see MovePosition).
    void MoveRotation(float degrees);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();
    /// The colliders whose fixtures this body carries (valid until the next physics sync).
    const std::vector<Collider2D*>& attachedColliders() const { return attached_; }

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;

    /// Applies the mass rule (fixed mass or automatic) after the fixtures changed.
    void ApplyMass();

    Rigidbody2DDef def_;
    // World-owned state: set by PhysicsWorld2D only.
    PhysicsWorld2D* world_ = nullptr; // registered in this world from first enable until destruction
    std::size_t worldIndex_ = SIZE_MAX;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> attached_;       // invariant: c->attached_ == this for each
    std::uint64_t syncedChange_ = UINT64_MAX; // transform changeCount the body last agreed with
    glm::vec2 writtenPosition_{0.0f};         // pose last written to or read from the transform
    float writtenAngle_ = 0.0f;
    float writtenZ_ = 0.0f;                  // the transform's z, kept by write-back
    glm::quat tilt_{1.0f, 0.0f, 0.0f, 0.0f}; // rotation left when the z angle is taken out
    glm::vec2 pendingForce_{0.0f};           // forces added before the body existed
    glm::vec2 pendingImpulse_{0.0f};
    std::optional<glm::vec2> movePosition_;                      // MovePosition target for the next step
    std::optional<float> moveRotation_;                          // MoveRotation target (radians)
    std::optional<std::pair<glm::vec2, float>> restoreVelocity_; // velocity to restore after a move step
    bool massDirty_ = true;
};

} // namespace engine
