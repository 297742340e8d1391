/*
 * Holds a body's settings in def_ and copies them to the Bullet body whenever one exists, so the
 * setters work both before and after the world builds it. Settings that change Bullet's view of
 * the body go through ApplyMass or ApplySettings, and ApplyMass must come first because it ends in
 * ApplySettings. Changes that need the shapes placed anew only set shapeDirty_, which waits for
 * the next physics sync. Pushes all pass through ApplyForce, which queues them while the body is
 * absent or has no mass.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/PhysicsWorld3D.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine {

using physics3d_detail::ToBt;
using physics3d_detail::ToGlm;

namespace {
// Keeps the inverse mass finite, since Bullet reads a mass of 0 as immovable.
constexpr float MIN_MASS = 1e-7f;

// Gives 0 for a frozen axis and 1 for a free one, to be multiplied into velocities: with the x and
// z bits set the result is (0, 1, 0).
btVector3 FreezeFactor(std::uint32_t constraints, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return {(constraints & x) ? 0.0f : 1.0f, (constraints & y) ? 0.0f : 1.0f,
            (constraints & z) ? 0.0f : 1.0f};
}
} // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::Rigidbody(const RigidbodyDef& def) : def_(def) {
    SetMass(def.mass); // the same floor as the setter
}

// Unregisters so that the world keeps no pointer to a destroyed component; world_ is still null if
// it was never enabled in a scene.
Rigidbody::~Rigidbody() {
    if (world_ != nullptr) {
        world_->Remove(*this);
    }
}

void Rigidbody::OnEnable() {
    if (Scene* scene = gameObject().scene()) {
        // Disabling leaves world_ set, so only the first enabling adds the body to the world;
        // later ones just ask for a structure update.
        if (world_ == nullptr) {
            scene->Extension<PhysicsWorld3D>().Add(*this);
        }
        world_->StructureChanged();
    }
}

void Rigidbody::OnDisable() {
    if (world_ != nullptr) {
        world_->DisableBody(*this, true);
    }
}

void Rigidbody::SetMass(float mass) {
    // The test is written so that NaN fails it too and ends up at MIN_MASS.
    def_.mass = mass > 0.0f ? mass : MIN_MASS;
    ApplyMass();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must not cost a rebuild.
    if (def_.isKinematic == kinematic) {
        return;
    }
    def_.isKinematic = kinematic;
    if (world_ != nullptr && body_ != nullptr) {
        world_->StructureChanged(); // Bullet files kinematic and dynamic bodies in other groups: re-add
        shapeDirty_ = true;
    }
}

void Rigidbody::SetUseGravity(bool use) {
    def_.useGravity = use;
    ApplySettings();
}

// Stored only: the Bullet body is not touched, because its own damping stays at 0.
void Rigidbody::SetDrag(float drag) {
    def_.drag = std::max(drag, 0.0f);
}

void Rigidbody::SetAngularDrag(float drag) {
    def_.angularDrag = std::max(drag, 0.0f);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    def_.maxAngularVelocity = radiansPerSecond;
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    // Bits outside the six axes are dropped, so constraints() returns only known flags.
    def_.constraints = constraints & FREEZE_ALL;
    if (body_ != nullptr) {
        const btVector3 lin =
            FreezeFactor(def_.constraints, FREEZE_POSITION_X, FREEZE_POSITION_Y, FREEZE_POSITION_Z);
        const btVector3 ang =
            FreezeFactor(def_.constraints, FREEZE_ROTATION_X, FREEZE_ROTATION_Y, FREEZE_ROTATION_Z);
        // The factors set in ApplySettings limit later pushes but leave the present velocity
        // alone, so a frozen axis would drift on without this.
        body_->setLinearVelocity(body_->getLinearVelocity() * lin);
        body_->setAngularVelocity(body_->getAngularVelocity() * ang);
    }
    ApplySettings();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Position bits survive: FREEZE_POSITION_Y (4) becomes 4 | 112 = 116 when freezing, and 4
    // again when released.
    SetConstraints(freeze ? (def_.constraints | FREEZE_ROTATION) : (def_.constraints & ~FREEZE_ROTATION));
}

void Rigidbody::SetCollisionDetectionMode(ECollisionDetectionMode mode) {
    def_.collisionDetectionMode = mode;
    ApplySettings();
}

void Rigidbody::SetCanSleep(bool canSleep) {
    def_.canSleep = canSleep;
    ApplySettings();
}

glm::vec3 Rigidbody::velocity() const {
    return body_ ? ToGlm(body_->getLinearVelocity()) : def_.velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    def_.velocity = velocity;
    if (body_ != nullptr && !def_.isKinematic) {
        // setLinearVelocity ignores the linear factor, so it is multiplied in here to keep frozen
        // axes still. The body is woken afterwards because a sleeping one is not moved.
        body_->setLinearVelocity(ToBt(velocity) * body_->getLinearFactor());
        body_->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? ToGlm(body_->getAngularVelocity()) : def_.angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    def_.angularVelocity = radiansPerSecond;
    if (body_ != nullptr && !def_.isKinematic) {
        body_->setAngularVelocity(ToBt(radiansPerSecond) * body_->getAngularFactor());
        body_->activate(true);
    }
}

glm::vec3 Rigidbody::position() const {
    return body_ ? ToGlm(body_->getWorldTransform().getOrigin()) : transform().position();
}

glm::quat Rigidbody::rotation() const {
    if (body_ == nullptr) {
        return transform().rotation();
    }
    // The body's frame is the object's frame turned by principal_, so the inverse turn is taken
    // off on the right. With the object at 30° and principal_ at 90° about the same axis, the body
    // stands at 120° and the result is 30°.
    return glm::normalize(ToGlm(body_->getWorldTransform().getRotation()) * glm::conjugate(principal_));
}

void Rigidbody::SetInertiaTensor(const glm::vec3& inertia) {
    // Negative moments become 0, which Bullet turns into an inverse of 0: torque does not turn the
    // body about that axis.
    inertia_ = glm::max(inertia, glm::vec3(0.0f));
    customInertia_ = true;
    ApplyMass();
}

void Rigidbody::SetInertiaTensorRotation(const glm::quat& rotation) {
    inertiaRotation_ = glm::normalize(rotation);
    customInertiaRotation_ = true;
    shapeDirty_ = true; // the body frame turns: the shapes are placed in it again at the next sync
}

void Rigidbody::ResetInertiaTensor() {
    customInertia_ = false;
    // Only a rotation that was set needs the shapes placed again; otherwise new mass properties
    // are enough.
    if (customInertiaRotation_) {
        customInertiaRotation_ = false;
        inertiaRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        shapeDirty_ = true;
    }
    ApplyMass();
}

void Rigidbody::AddForce(const glm::vec3& force, EForceMode mode) {
    ApplyForce({force, glm::vec3(0.0f), mode, 0});
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, EForceMode mode) {
    ApplyForce({force, worldPoint, mode, 1});
}

void Rigidbody::AddTorque(const glm::vec3& torque, EForceMode mode) {
    ApplyForce({torque, glm::vec3(0.0f), mode, 2});
}

void Rigidbody::ApplyForce(const Deferred& d) {
    if (def_.isKinematic) {
        return; // a kinematic body moves only where it is told
    }
    // Until the next physics sync a body just made dynamic still has its kinematic build, which no push
    // moves (no mass): the push waits for the rebuild like one asked for before the body existed.
    if (body_ == nullptr || body_->getInvMass() == btScalar(0)) {
        deferred_.push_back(d);
        return;
    }
    btRigidBody& b = *body_;
    const btVector3 v = ToBt(d.value);
    const float mass = def_.mass;
    // Bullet does not integrate a sleeping body, so it is woken before the push is applied.
    b.activate(true);
    if (d.kind == 2) {
        switch (d.mode) {
        case EForceMode::Force:
            b.applyTorque(v);
            break;
        case EForceMode::Acceleration:
            // Summed here rather than given to Bullet, whose torques are divided by the inertia;
            // the sum is kept for the next step.
            angularAcceleration_ += d.value;
            break;
        case EForceMode::Impulse:
            b.applyTorqueImpulse(v);
            break;
        case EForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + v * b.getAngularFactor());
            break;
        }
        return;
    }
    // The lever arm from the centre of mass in world axes; a zero arm pushes without turning.
    const btVector3 rel = d.kind == 1 ? ToBt(d.point) - b.getCenterOfMassPosition() : btVector3(0, 0, 0);
    switch (d.mode) {
    case EForceMode::Force:
        b.applyForce(v, rel);
        break;
    case EForceMode::Acceleration:
        // Bullet divides by the mass again, so the mass cancels: 3 units/s² on a 2 kg body is a
        // force of 6, which gives 3 whatever the mass.
        b.applyForce(v * mass, rel);
        break;
    case EForceMode::Impulse:
        b.applyImpulse(v, rel);
        break;
    case EForceMode::VelocityChange:
        b.applyImpulse(v * mass, rel);
        break;
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    // Only noted for the next step; a second call before then replaces the first.
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    moveRotation_ = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const {
    return body_ != nullptr && !body_->isActive();
}

void Rigidbody::WakeUp() {
    if (body_ != nullptr) {
        body_->activate(true);
    }
}

void Rigidbody::Sleep() {
    // A body kept in DISABLE_DEACTIVATION ignores setActivationState, so those bodies are left out
    // before their velocities are cleared.
    if (body_ != nullptr && def_.canSleep && !def_.isKinematic) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::ApplySettings() {
    if (body_ == nullptr) {
        return;
    }
    btRigidBody& b = *body_;
    b.setDamping(0.0f, 0.0f); // drag is applied by the world, as a division per step
    b.setLinearFactor(
        FreezeFactor(def_.constraints, FREEZE_POSITION_X, FREEZE_POSITION_Y, FREEZE_POSITION_Z));
    b.setAngularFactor(
        FreezeFactor(def_.constraints, FREEZE_ROTATION_X, FREEZE_ROTATION_Y, FREEZE_ROTATION_Z));
    // The implicit gyroscopic term would turn a body about an axis it may not turn about.
    b.setFlags((def_.constraints & FREEZE_ROTATION) != 0 ? 0 : BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    // This must follow the setFlags call above, which overwrites all flags. setGravity stores a
    // force made from the body's present mass, so the mass has to be set before this runs.
    if (def_.useGravity && !def_.isKinematic && world_ != nullptr) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(ToBt(Physics3D::gravity()));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    if (def_.isKinematic || !def_.canSleep) {
        // The forced call is needed because setActivationState cannot leave DISABLE_DEACTIVATION.
        // The branch below undoes only that state, so a body already asleep is not woken by a
        // settings change.
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else if (b.getActivationState() == DISABLE_DEACTIVATION) {
        b.forceActivationState(ACTIVE_TAG);
    }
    if (def_.collisionDetectionMode == ECollisionDetectionMode::Continuous &&
        b.getCollisionShape() != nullptr) {
        btVector3 lo, hi;
        b.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 size = hi - lo;
        // A shape 1 × 0.3 × 2 gives 0.3, hence a threshold of 0.1 and a sphere radius of 0.12,
        // below the half thickness of 0.15. The floor keeps flat shapes from getting a threshold
        // of 0, which turns sweeping off.
        const float smallest = std::max(std::min({size.x(), size.y(), size.z()}), 1e-3f);
        // Sweep once the body moves more than a third of its thinnest side in a step; the swept sphere
        // stays inside the body.
        b.setCcdMotionThreshold(smallest / 3.0f);
        b.setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
        b.setCcdMotionThreshold(0.0f);
        b.setCcdSweptSphereRadius(0.0f);
    }
}

void Rigidbody::ApplyMass() {
    if (body_ == nullptr) {
        return;
    }
    btRigidBody& b = *body_;
    if (def_.isKinematic) {
        // Only the Bullet body loses its mass; def_.mass stays and returns when the body becomes
        // dynamic.
        b.setMassProps(0.0f, btVector3(0, 0, 0));
        // setMassProps files a massless body as static; a kinematic one is moved, and Bullet must know.
        b.setCollisionFlags((b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
        ApplySettings();
        return;
    }
    b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    if (customInertia_) {
        inertia = ToBt(inertia_);
    } else if (b.getCollisionShape() != nullptr) {
        b.getCollisionShape()->calculateLocalInertia(def_.mass, inertia);
        // Kept so that inertiaTensor() reports what the shape gave.
        inertia_ = ToGlm(inertia);
    }
    b.setMassProps(def_.mass, inertia);
    // setMassProps changes only the local inertia; this carries it into world axes at the present
    // orientation.
    b.updateInertiaTensor();
    if (world_ != nullptr) {
        ApplySettings(); // setMassProps resets the gravity to the world's
    }
}

} // namespace engine
