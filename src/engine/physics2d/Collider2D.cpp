/*
 * Holds the settings shared by the collider shapes and ties each collider to its scene's physics
 * world. Enabling registers it and marks its shape; the world builds the fixtures later, and
 * disabling takes them away. Shape edits go through MarkShapeDirty, while queries read the current
 * fixtures or the world's contact tracker, so they don't see an edit until the next sync.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

using physics2d_detail::ToB2;
using physics2d_detail::ToGlm;

Collider2D::~Collider2D() {
    if (world_ != nullptr) {
        world_->Remove(*this);
    }
}

void Collider2D::OnEnable() {
    if (Scene* scene = gameObject().scene()) {
        // Disabling leaves world_ set, so a second enable must not add the collider again. It
        // still marks the shape, because the old fixtures are gone.
        if (world_ == nullptr) {
            scene->Extension<PhysicsWorld2D>().Add(*this);
        }
        MarkShapeDirty();
    }
}

void Collider2D::MarkShapeDirty() {
    shapeDirty_ = true;
    PhysicsWorld2D::NoteEdit();
}

void Collider2D::OnDisable() {
    if (world_ != nullptr) {
        world_->RemoveFixtures(*this, true);
    }
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ != trigger) {
        isTrigger_ = trigger;
        MarkShapeDirty();
    }
}

void Collider2D::SetOffset(const glm::vec2& offset) {
    offset_ = offset;
    MarkShapeDirty();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    MarkShapeDirty();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    // Friction and restitution can be set on live fixtures, so no rebuild is needed; fixtures
    // built later take them from material_.
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
}

Bounds2D Collider2D::bounds() const {
    // FixturesBounds would return an inverted infinite box for an empty list.
    if (fixtures_.empty()) {
        const glm::vec2 at(transform().position());
        return {at, at};
    }
    const b2AABB box = physics2d_detail::FixturesBounds(fixtures_);
    return {ToGlm(box.lowerBound), ToGlm(box.upperBound)};
}

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    for (const b2Fixture* f : fixtures_) {
        if (f->TestPoint(ToB2(point))) {
            return true;
        }
    }
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    // Before the first enable there is no world, hence no contacts.
    return world_ != nullptr && world_->contacts().IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(std::uint32_t layerMask) const {
    return world_ != nullptr && world_->contacts().IsTouchingLayers(*this, layerMask);
}

} // namespace engine
