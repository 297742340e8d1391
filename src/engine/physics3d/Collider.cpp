/*
 * Ties a collider's life and edits to the 3D physics world. Enabling registers it, edits mark the
 * shape dirty and notify the world, and destruction removes it. Shapes are not built here; the
 * world does that at its sync.
 */
#include "engine/physics3d/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics3d/PhysicsWorld3D.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Disabling does not clear the registration here, so a collider that was ever enabled must
    // still leave the world on destruction.
    if (world_ != nullptr) {
        world_->Remove(*this);
    }
}

void Collider::OnEnable() {
    if (Scene* scene = gameObject().scene()) {
        // Only the first enable registers; Add must set world_, which is used just below.
        if (world_ == nullptr) {
            scene->Extension<PhysicsWorld3D>().Add(*this);
        }
        shapeDirty_ = true;
        world_->StructureChanged();
    }
}

void Collider::OnDisable() {
    if (world_ != nullptr) {
        world_->DisableCollider(*this, true);
    }
}

void Collider::MarkShapeDirty() {
    shapeDirty_ = true;
    if (world_ != nullptr) {
        world_->ColliderEdited();
    }
}

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again costs no rebuild.
    if (isTrigger_ != trigger) {
        isTrigger_ = trigger;
        MarkShapeDirty();
    }
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    MarkShapeDirty();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    material_ = material;
    MarkShapeDirty(); // friction and restitution live on the Bullet object: the sync sets them again
}

} // namespace engine
