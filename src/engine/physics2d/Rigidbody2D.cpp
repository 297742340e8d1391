/*
 * Fronts a Box2D body that may or may not exist. Settings are written to def_ and, while there is
 * a body, to it as well; most readings come from the live body and fall back to def_ or the
 * transform without one. Enabling registers with the scene's physics world once and then asks it
 * for a body, while disabling only takes the body out of the simulation. Forces and velocities act
 * on the body directly, but MovePosition and MoveRotation only leave a target for the world's next
 * step.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

using physics2d_detail::AngleAboutZ;
using physics2d_detail::ToB2;
using physics2d_detail::ToGlm;

Rigidbody2D::~Rigidbody2D() {
    if (world_ != nullptr) {
        world_->Remove(*this);
    }
}

void Rigidbody2D::OnEnable() {
    if (Scene* scene = gameObject().scene()) {
        // Disabling keeps the registration, so a component enabled again skips Add. Add has to set
        // world_, because the next call goes through it.
        if (world_ == nullptr) {
            scene->Extension<PhysicsWorld2D>().Add(*this);
        }
        world_->EnableBody(*this);
    }
}

void Rigidbody2D::OnDisable() {
    if (world_ != nullptr) {
        world_->DisableBody(*this, true);
    }
}

void Rigidbody2D::SetBodyType(ERigidbodyType2D type) {
    if (def_.bodyType == type) {
        return;
    }
    def_.bodyType = type;
    if (world_ != nullptr) {
        world_->ChangeBodyType(*this);
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (def_.simulated == simulated) {
        return;
    }
    def_.simulated = simulated;
    // The flag is already stored, so without a body there is nothing more to do here.
    if (body_ == nullptr || world_ == nullptr) {
        return;
    }
    if (!simulated) {
        world_->DisableBody(*this, true);
    } else if (isActiveAndEnabled()) {
        world_->EnableBody(*this);
    }
}

// The body's value wins because the simulation changes it; def_ holds the velocity last set
// through here, which may be out of date once the body moves.
glm::vec2 Rigidbody2D::velocity() const {
    return body_ ? ToGlm(body_->GetLinearVelocity()) : def_.velocity;
}

void Rigidbody2D::SetVelocity(const glm::vec2& velocity) {
    def_.velocity = velocity;
    if (body_ != nullptr) {
        body_->SetLinearVelocity(ToB2(velocity));
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : def_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    def_.angularVelocity = degreesPerSecond;
    if (body_ != nullptr) {
        body_->SetAngularVelocity(glm::radians(degreesPerSecond));
    }
}

float Rigidbody2D::mass() const {
    // Box2D reports zero mass for static and kinematic bodies, so those return the configured mass
    // instead.
    if (body_ != nullptr && body_->GetType() == b2_dynamicBody) {
        return body_->GetMass();
    }
    return def_.mass;
}

void Rigidbody2D::SetMass(float mass) {
    def_.mass = mass;
    // An explicit mass switches automatic mass off; otherwise ApplyMass would stop at the mass
    // computed from the colliders and ignore the value.
    def_.useAutoMass = false;
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    def_.useAutoMass = autoMass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    def_.gravityScale = scale;
    if (body_ != nullptr) {
        body_->SetGravityScale(scale);
        // Changing the scale does not wake a body in Box2D, so one asleep would go on hanging
        // where it is under the new gravity.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    def_.drag = drag;
    if (body_ != nullptr) {
        body_->SetLinearDamping(drag);
    }
}

void Rigidbody2D::SetAngularDrag(float drag) {
    def_.angularDrag = drag;
    if (body_ != nullptr) {
        body_->SetAngularDamping(drag);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    def_.freezeRotation = freeze;
    if (body_ != nullptr) {
        body_->SetFixedRotation(freeze);
        ApplyMass(); // Box2D resets the mass when rotation is unfrozen
    }
}

void Rigidbody2D::SetCollisionDetectionMode(ECollisionDetectionMode2D mode) {
    def_.collisionDetectionMode = mode;
    if (body_ != nullptr) {
        body_->SetBullet(mode == ECollisionDetectionMode2D::Continuous);
    }
}

glm::vec2 Rigidbody2D::position() const {
    return body_ ? ToGlm(body_->GetPosition()) : glm::vec2(transform().position());
}

float Rigidbody2D::rotation() const {
    return glm::degrees(body_ ? body_->GetAngle() : AngleAboutZ(transform().rotation()));
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? ToGlm(body_->GetWorldCenter()) : position();
}

glm::vec2 Rigidbody2D::GetPointVelocity(const glm::vec2& worldPoint) const {
    return body_ ? ToGlm(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : def_.velocity;
}

void Rigidbody2D::AddForce(const glm::vec2& force, EForceMode2D mode) {
    // Without a body the push is added to a running total. Forces and impulses are summed apart
    // because a force acts over the length of a step and an impulse changes the velocity at once.
    if (body_ == nullptr) {
        (mode == EForceMode2D::Force ? pendingForce_ : pendingImpulse_) += force;
        return;
    }
    if (mode == EForceMode2D::Force) {
        body_->ApplyForceToCenter(ToB2(force), true);
    } else {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint, EForceMode2D mode) {
    // With no body there is no centre of mass to measure a lever arm from, so only the linear part
    // is kept and the point is dropped.
    if (body_ == nullptr) {
        AddForce(force, mode);
        return;
    }
    if (mode == EForceMode2D::Force) {
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    } else {
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, EForceMode2D mode) {
    if (body_ == nullptr) {
        return;
    }
    if (mode == EForceMode2D::Force) {
        body_->ApplyTorque(torque, true);
    } else {
        body_->ApplyAngularImpulse(torque, true);
    }
}

// Records the target without moving anything, so a second call before the step replaces the first.
// NoteMove tells the world that some body has a move waiting.
void Rigidbody2D::MovePosition(const glm::vec2& position) {
    movePosition_ = position;
    if (world_ != nullptr) {
        world_->NoteMove();
    }
}

void Rigidbody2D::MoveRotation(float degrees) {
    // Kept in radians, unlike the angular velocity in def_, which stays in degrees.
    moveRotation_ = glm::radians(degrees);
    if (world_ != nullptr) {
        world_->NoteMove();
    }
}

bool Rigidbody2D::IsAwake() const {
    return body_ != nullptr && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_ != nullptr) {
        body_->SetAwake(true);
    }
}

void Rigidbody2D::Sleep() {
    if (body_ != nullptr) {
        body_->SetAwake(false);
    }
}

// Brings the body's mass in line with def_. It needs the fixtures in place, since the centre and
// inertia come from them.
void Rigidbody2D::ApplyMass() {
    if (body_ == nullptr) {
        return;
    }
    massDirty_ = false;
    if (body_->GetType() != b2_dynamicBody) {
        return;
    }
    // Recomputes from the fixtures first, so the scaling below starts from the present colliders
    // and not from an earlier override. With automatic mass this result is already final.
    body_->ResetMassData();
    if (def_.useAutoMass) {
        return;
    }
    // Keep the colliders' distribution of mass (centre, shape of the inertia) but at the set mass.
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.0f) {
        // Inertia grows in proportion to mass. If the colliders give mass 2 and inertia 0.5 and
        // the set mass is 6, the factor is 3 and the inertia becomes 1.5.
        data.I *= def_.mass / data.mass;
    } else {
        // No collider mass means no distribution to scale, and the ratio would divide by zero. The
        // mass then sits at the body's origin, and with zero inertia Box2D does not let torques
        // turn the body.
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = def_.mass;
    body_->SetMassData(&data);
}

} // namespace engine
