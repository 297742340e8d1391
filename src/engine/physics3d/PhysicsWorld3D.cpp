/*
 * Runs one scene's Bullet simulation and keeps it matched with the engine's transforms, bodies and
 * colliders. A step syncs edits and moves into Bullet, simulates, writes poses back, then compares
 * the touching pairs with those of the last step and delivers enter, stay and exit events.
 * Additions just register a component and raise a counter that the next sync resolves, while
 * removals take the Bullet object out at once. Callbacks run from a queue after the step's own
 * loops, so game code may change components in them. Bullet objects lead back to their component
 * through the user pointer, with user index 2 telling its type.
 */
#include "engine/physics3d/PhysicsWorld3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/BulletWorld.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/CylinderCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

using physics3d_detail::ToBt;
using physics3d_detail::ToGlm;

namespace {
/// Manifold points farther apart than this do not count as touching (Bullet keeps points a little
/// beyond contact so that resting contacts do not flicker).
constexpr float CONTACT_OFFSET = 0.01f;
/// Bullet's user index 2 tells what the user pointer is.
constexpr int OWNER_BODY = 1;
// Marks an object made for one collider: static geometry or a trigger. Solid colliders on a body
// have no object of their own and are found by child index instead.
constexpr int OWNER_COLLIDER = 2;

/// In the simulation: alive and enabled on an object active in the hierarchy.
bool Live(const Component& c) {
    return !c.IsDestroyed() && c.isActiveAndEnabled();
}

/// The rigidbody a Bullet object belongs to: the body itself, or the body carrying a trigger.
const Rigidbody* CarrierOf(const btCollisionObject& object) {
    if (object.getUserIndex2() == OWNER_BODY) {
        return static_cast<const Rigidbody*>(object.getUserPointer());
    }
    if (object.getUserIndex2() == OWNER_COLLIDER && object.getUserPointer() != nullptr) {
        return static_cast<const Collider*>(object.getUserPointer())->attachedRigidbody();
    }
    return nullptr;
}

/// The layer matrix on top of Bullet's own groups (static objects never pair with static objects).
struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) {
            return false;
        }
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // The first user index holds the object's layer, written just before the object enters the
        // world.
        const int l0 = o0->getUserIndex(), l1 = o1->getUserIndex();
        if (l0 < 0 || l1 < 0) {
            return true; // a query probe
        }
        const Rigidbody* b0 = CarrierOf(*o0);
        if (b0 != nullptr && b0 == CarrierOf(*o1)) {
            return false; // a body's own trigger does not report the body
        }
        // One half of the matrix is enough because it is symmetric: for layers 3 and 5 this tests
        // bit 5 of mask 3.
        return (Physics3D::GetLayerCollisionMask(l0) & (1u << static_cast<unsigned>(l1))) != 0;
    }
};

/// Two surfaces combine their friction as the square root of the product and their bounce as the larger.
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Frictions 0.4 and 0.9 give 0.6. The lower bound keeps a negative product out of the square
    // root.
    return std::sqrt(std::max(a->getFriction() * b->getFriction(), btScalar(0)));
}
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

/// The collider's pose in the world, without scale, its centre included.
void WorldPose(const Collider& c, glm::vec3& position, glm::quat& rotation) {
    const Transform& t = c.transform();
    rotation = t.rotation();
    // The centre is scaled first and then turned. Centre (0, 1, 0) at scale (1, 2, 1), turned 90
    // degrees about z, moves the position by (-2, 0, 0).
    position = t.position() + rotation * (c.center() * t.lossyScale());
}

// Tolerates the rounding left when a pose is taken into a body's frame and compared with the
// stored one.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(1e-5f)));
}
// The absolute value is needed because q and -q are the same rotation, with a dot product of -1.
bool Near(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-7f;
}

// Shared by the bodies that have no solid shape. Bullet keeps just the pointer, so a body going
// away does not free it.
btCollisionShape& EmptyShape() {
    static btEmptyShape empty; // a body without colliders still moves; it touches nothing
    return empty;
}

void SetSurface(btCollisionObject& object, const PhysicsMaterial& material, bool trigger) {
    object.setFriction(material.friction);
    object.setRestitution(material.bounciness);
    // The flag is cleared before it is decided again, so a trigger made solid loses it while the
    // other flags stay. ReadContacts later tells triggers from collisions by this flag.
    const int flags = object.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
}
} // namespace

// ---- construction -------------------------------------------------------------------------------------

PhysicsWorld3D::PhysicsWorld3D(Scene& scene)
    : scene_(scene), configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()), filter_(std::make_unique<LayerFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<physics3d_detail::BulletWorld>(dispatcher_.get(), broadphase_.get(),
                                                             solver_.get(), configuration_.get())) {
    // Set before any object is added, since pairs are filtered as they form.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBt(Physics3D::gravity()));
    // These two are globals of Bullet, shared by all worlds; each world sets the same functions,
    // so repeating it changes nothing.
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
    Physics3D::Install();
    Physics3D::LiveWorlds().push_back(this);
}

PhysicsWorld3D::~PhysicsWorld3D() {
    // Done first, so a Simulate loop that is still running no longer finds this world and skips
    // it.
    std::erase(Physics3D::LiveWorlds(), this);
    // Components still registered outlive the scene's world (their object moved to another scene since
    // the last step): they forget it and join their new scene's world at the next step, moving on as they
    // moved.
    for (Rigidbody* rb : bodies_) {
        if (rb->body_ != nullptr) {
            // Saved into the settings because the body is destroyed below, and BuildBody starts
            // the next one from these values.
            rb->def_.velocity = ToGlm(rb->body_->getLinearVelocity());
            rb->def_.angularVelocity = ToGlm(rb->body_->getAngularVelocity());
        }
        // Bullet must let go of the body before it is freed.
        RemoveFromWorld(*rb);
        rb->world_ = nullptr;
        rb->worldIndex_ = SIZE_MAX;
        rb->colliders_.clear();
        rb->shapeColliders_.clear();
        rb->body_.reset();
        rb->compound_.reset();
        rb->shapeDirty_ = true;
        Physics3D::AddOrphan(*rb);
    }
    // Colliders come second: the bodies and compounds that pointed at their shapes are gone by
    // now, so the shapes can be freed.
    for (Collider* c : colliders_) {
        RemoveFromWorld(*c);
        c->world_ = nullptr;
        c->worldIndex_ = SIZE_MAX;
        c->attached_ = nullptr;
        c->ownObject_.reset();
        c->shape_.reset();
        c->shapeDirty_ = true;
        Physics3D::AddOrphan(*c);
    }
    // Destroyed by hand while the dispatcher, broadphase, solver and configuration it points to
    // still exist.
    world_.reset();
}

void PhysicsWorld3D::SetGravity(const glm::vec3& gravity) {
    world_->setGravity(ToBt(gravity));
    for (Rigidbody* rb : bodies_) {
        // Bullet's setGravity also writes the new value into bodies it holds, so each body's own
        // settings are applied again on top.
        rb->ApplySettings();
        if (rb->body_ != nullptr && !rb->def_.isKinematic) {
            rb->body_->activate(true); // a resting body must notice the new gravity
        }
    }
}

// Takes each object out and puts it back, which drops Bullet's pairs and forms them again under
// the current matrix. The recorded touching pairs stay; the next ReadContacts finds which of them
// ended.
void PhysicsWorld3D::Refilter() {
    for (Rigidbody* rb : bodies_) {
        if (rb->inWorld_) {
            RemoveFromWorld(*rb);
            AddToWorld(*rb);
        }
    }
    for (Collider* c : colliders_) {
        // A layer of 0 or more means that the object is in the Bullet world.
        if (c->ownObject_ != nullptr && c->layer_ >= 0) {
            RemoveFromWorld(*c);
            AddToWorld(*c);
        }
    }
}

// ---- registry -----------------------------------------------------------------------------------------

void PhysicsWorld3D::Add(Rigidbody& rb) {
    // A body that is enabled again is still registered, so it gets no second entry. The raised
    // counter makes the next sync build it or put it back.
    if (rb.world_ == nullptr) {
        rb.world_ = this;
        AddTo(bodies_, rb);
    }
    ++structure_;
}

void PhysicsWorld3D::Add(Collider& c) {
    // Given once and kept across disabling and changes of scene, so the order of queries and the
    // keys of pairs stay the same for the collider's life.
    if (c.serial_ == 0) {
        c.serial_ = Physics3D::NextSerial();
    }
    if (c.world_ == nullptr) {
        c.world_ = this;
        c.listensStep_ = -1; // the cache counts another world's steps
        AddTo(colliders_, c);
    }
    c.transform().Watch(); // its moves, and its ancestors', count for the skip in SyncColliders
    c.shapeDirty_ = true;
    ++structure_;
}

// Exits of the touching pairs are queued but not sent here; they go out with the next delivery.
void PhysicsWorld3D::Remove(Rigidbody& rb) {
    if (rb.world_ != this) {
        return;
    }
    DisableBody(rb, false);
    // The body goes before the compound, because it still points at that shape.
    rb.body_.reset();
    rb.compound_.reset();
    RemoveFrom(bodies_, rb);
    rb.world_ = nullptr;
    ++structure_;
}

// Unlike DisableCollider this queues no exits: both the pairs and the waiting events that name the
// collider are dropped.
void PhysicsWorld3D::Remove(Collider& c) {
    if (c.world_ != this) {
        return;
    }
    Detach(c);
    Forget(c); // nothing may be delivered about a collider whose memory goes
    RemoveFrom(colliders_, c);
    c.world_ = nullptr;
    ++structure_;
}

// Takes the body out of the simulation but leaves it registered with its Bullet body, so enabling
// it again is cheap. With deliver false the exits wait in the queue, which callers need while they
// walk the lists.
void PhysicsWorld3D::DisableBody(Rigidbody& rb, bool deliver) {
    // Before the colliders are let go, as QueueEvent reads the body's velocity through attached_.
    for (Collider* c : rb.colliders_) {
        EndPairsOf(*c);
    }
    RemoveFromWorld(rb);
    // Colliders still enabled fall back to another body or to static objects of their own at the next sync.
    for (Collider* c : rb.colliders_) {
        RemoveFromWorld(*c); // a carried trigger's own object
        c->ownObject_.reset();
        c->attached_ = nullptr;
        // Makes the next sync build the collider again for whatever it then belongs to.
        c->shapeDirty_ = true;
    }
    rb.colliders_.clear();
    rb.shapeColliders_.clear();
    rb.shapeDirty_ = true;
    ++structure_;
    if (deliver) {
        Deliver();
    }
}

void PhysicsWorld3D::DisableCollider(Collider& c, bool deliver) {
    // Queued while the collider is still attached, so the event carries its body's velocity.
    EndPairsOf(c);
    Detach(c);
    c.shapeDirty_ = true;
    ++structure_;
    if (deliver) {
        Deliver();
    }
}

// ---- bodies and shapes --------------------------------------------------------------------------------

Rigidbody* PhysicsWorld3D::FindRigidbodyFor(const Collider& c) const {
    // Starts at the collider's own object and climbs, so the nearest live body wins. A disabled
    // body is passed over, and one further up can take the collider.
    for (const Transform* t = &c.transform(); t != nullptr; t = t->parent()) {
        for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>()) {
            if (Live(*rb) && rb->world_ == this) {
                return rb;
            }
        }
    }
    return nullptr;
}

void PhysicsWorld3D::BuildBody(Rigidbody& rb) {
    // Starts with the empty shape, as the colliders may not be built yet; the dirty flag makes the
    // sync give it the real one. There is no motion state: poses travel through Teleport and
    // WriteBack.
    btRigidBody::btRigidBodyConstructionInfo info(rb.def_.mass, nullptr, &EmptyShape());
    rb.body_ = std::make_unique<btRigidBody>(info);
    rb.body_->setUserPointer(&rb);
    rb.body_->setUserIndex2(OWNER_BODY);
    rb.body_->setLinearVelocity(ToBt(rb.def_.velocity));
    rb.body_->setAngularVelocity(ToBt(rb.def_.angularVelocity));
    rb.shapeDirty_ = true;
}

// Puts the body's solid colliders together into one Bullet shape, sets mass, surface and pose, and
// returns the body to the world if it is live. It also runs when a collider leaves, so that the
// body stops pointing at the old shape.
void PhysicsWorld3D::RebuildBodyShape(Rigidbody& rb) {
    if (rb.body_ == nullptr) {
        return;
    }
    RemoveFromWorld(rb);
    // Colliders attach in varying order. Sorting by serial makes the child order, and the choice
    // of material below, the same each time.
    std::sort(rb.colliders_.begin(), rb.colliders_.end(),
              [](const Collider* x, const Collider* y) { return x->serial_ < y->serial_; });
    rb.shapeColliders_.clear();
    for (Collider* c : rb.colliders_) {
        if (c->shape_ != nullptr && !c->isTrigger_) {
            rb.shapeColliders_.push_back(c); // triggers ride along as objects of their own
        }
    }
    // Bullet takes inertia along the body's own axes. For custom axes the Bullet body is turned by
    // this rotation and its shapes are turned back by the inverse, so nothing moves visibly.
    rb.principal_ = rb.customInertiaRotation_ ? rb.inertiaRotation_ : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Transform& tr = rb.transform();
    const glm::vec3 bodyPos = tr.position();
    const glm::quat bodyRot = tr.rotation();
    for (Collider* c : rb.shapeColliders_) {
        glm::vec3 p;
        glm::quat q;
        WorldPose(*c, p, q);
        // The place in the body's frame: an unturned body at (5, 0, 0) with a collider at (5, 2,
        // 0) stores (0, 2, 0). SyncCollider compares against it to notice a child that moved on
        // its body.
        c->placedPosition_ = glm::conjugate(bodyRot) * (p - bodyPos);
        c->placedRotation_ = glm::normalize(glm::conjugate(bodyRot) * q);
    }
    // A lone shape exactly in the body's frame is used without a compound. The comparison is exact
    // because the direct shape has nowhere to store even a small offset.
    const bool direct = rb.shapeColliders_.size() == 1 &&
                        rb.principal_ == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
                        rb.shapeColliders_[0]->placedPosition_ == glm::vec3(0.0f) &&
                        rb.shapeColliders_[0]->placedRotation_ == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    btCollisionShape* shape = &EmptyShape();
    std::unique_ptr<btCompoundShape> compound;
    if (direct) {
        shape = rb.shapeColliders_[0]->shape_.get();
        rb.shapeColliders_[0]->childIndex_ = 0;
    } else if (!rb.shapeColliders_.empty()) {
        // Children are added in the order of shapeColliders_, so the child index Bullet reports is
        // also the index into that list; ColliderAt depends on this.
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rb.shapeColliders_.size()));
        const glm::quat toBody = glm::conjugate(rb.principal_);
        for (Collider* c : rb.shapeColliders_) {
            c->childIndex_ = compound->getNumChildShapes();
            compound->addChildShape(ToBt(toBody * c->placedPosition_, toBody * c->placedRotation_),
                                    c->shape_.get());
        }
        shape = compound.get();
    }
    // Swapped before the compound member is replaced, so the body never points at a freed shape.
    rb.body_->setCollisionShape(shape);
    rb.compound_ = std::move(compound); // the old compound goes only now that the body forgot it
    // Bullet keeps one friction and one bounce per object, so the collider with the lowest serial
    // decides for the whole body.
    const PhysicsMaterial material =
        rb.shapeColliders_.empty() ? PhysicsMaterial{} : rb.shapeColliders_[0]->material_;
    SetSurface(*rb.body_, material, false);
    rb.shapeDirty_ = false;
    rb.ApplyMass();
    Teleport(rb);
    if (!Live(rb) || rb.gameObject().scene() != &scene_) {
        return; // rebuilt while its colliders leave; it comes back when enabled again
    }
    AddToWorld(rb);
    // Forces given while the body could not take them are applied now that it is in the world. The
    // list is emptied first, so the loop does not depend on what ApplyForce does to it.
    const std::vector<Rigidbody::Deferred> deferred = std::move(rb.deferred_);
    rb.deferred_.clear();
    for (const Rigidbody::Deferred& d : deferred) {
        rb.ApplyForce(d);
    }
}

void PhysicsWorld3D::AddToWorld(Rigidbody& rb) {
    if (rb.inWorld_ || rb.body_ == nullptr) {
        return;
    }
    // The layer must be in the user index before the body is added, because Bullet asks
    // LayerFilter during the insertion.
    rb.layer_ = rb.gameObject().layer();
    rb.body_->setUserIndex(rb.layer_);
    world_->addRigidBody(rb.body_.get());
    rb.inWorld_ = true;
    rb.ApplySettings(); // adding gives the body the world's gravity
}

void PhysicsWorld3D::RemoveFromWorld(Rigidbody& rb) {
    if (rb.inWorld_) {
        world_->removeRigidBody(rb.body_.get());
        rb.inWorld_ = false;
    }
}

void PhysicsWorld3D::AddToWorld(Collider& c) {
    // layer_ doubles as the mark for being in the world: negative means out. A second call
    // therefore does nothing.
    if (c.ownObject_ == nullptr || c.layer_ >= 0) {
        return;
    }
    c.layer_ = c.gameObject().layer();
    c.ownObject_->setUserIndex(c.layer_);
    if (c.attached_ != nullptr) {
        // A trigger carried by a body moves with it and meets static colliders too.
        c.ownObject_->forceActivationState(DISABLE_DEACTIVATION);
        world_->addCollisionObject(c.ownObject_.get(), btBroadphaseProxy::DefaultFilter,
                                   btBroadphaseProxy::AllFilter);
    } else {
        // Group static with a mask of everything except static: two such objects refuse each
        // other, while a carried trigger in the default group passes both tests.
        world_->addCollisionObject(c.ownObject_.get(), btBroadphaseProxy::StaticFilter,
                                   btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    // The steps refresh only the bodies' bounds (BulletWorld): this object's are set here and whenever it
    // is placed again, with the contact margin a step's refresh would add.
    world_->updateSingleAabb(c.ownObject_.get());
}

void PhysicsWorld3D::RemoveFromWorld(Collider& c) {
    if (c.ownObject_ != nullptr && c.layer_ >= 0) {
        world_->removeCollisionObject(c.ownObject_.get());
        // Needed for AddToWorld to accept the object again.
        c.layer_ = -1;
    }
}

void PhysicsWorld3D::Detach(Collider& c) {
    if (Rigidbody* rb = c.attached_) {
        // Off the list before the rebuild, or the new compound would include this collider again.
        std::erase(rb->colliders_, &c);
        c.attached_ = nullptr;
        // The body must stop pointing at the shape before the shape can go.
        RebuildBodyShape(*rb);
    }
    RemoveFromWorld(c);
    c.ownObject_.reset();
}

void PhysicsWorld3D::Teleport(Rigidbody& rb) {
    const Transform& tr = rb.transform();
    // The Bullet body's rotation is the object's rotation times principal_; WriteBack removes that
    // factor again.
    const btTransform pose = ToBt(tr.position(), glm::normalize(tr.rotation() * rb.principal_));
    // Both poses: a kinematic body takes the difference as its velocity, and a teleport must not push.
    rb.body_->setWorldTransform(pose);
    rb.body_->setInterpolationWorldTransform(pose);
    if (!rb.def_.isKinematic) {
        rb.body_->activate(true);
    }
    // Records this move as seen; otherwise each later sync would teleport the body again.
    rb.syncedChange_ = tr.changeCount();
}

// Moves a collider's own object to its transform, setting both poses as Teleport does so that no
// velocity arises from the difference.
void PhysicsWorld3D::PlaceOwnObject(Collider& c) {
    glm::vec3 p;
    glm::quat q;
    WorldPose(c, p, q);
    c.ownObject_->setWorldTransform(ToBt(p, q));
    c.ownObject_->setInterpolationWorldTransform(ToBt(p, q));
    // Outside the world there are no bounds to refresh; AddToWorld computes them on insertion.
    if (c.layer_ >= 0) {
        world_->updateSingleAabb(c.ownObject_.get());
        if (c.attached_ != nullptr) {
            return;
        }
        // Bodies resting on furniture that moved must wake up to fall or be pushed.
        for (Rigidbody* rb : bodies_) {
            // Wakes the sleeping dynamic bodies of the whole world without a distance test, so
            // moving static geometry often keeps them from resting.
            if (rb->body_ != nullptr && rb->inWorld_ && !rb->def_.isKinematic && !rb->body_->isActive()) {
                rb->body_->activate(true);
            }
        }
    }
}

// ---- sync ---------------------------------------------------------------------------------------------

PhysicsWorld3D::SyncMark PhysicsWorld3D::Mark() const {
    // A snapshot of counters for moves, layers and scenes, destruction, structure and edits. Two
    // equal marks mean that SyncColliders has nothing to do.
    return {Transform::watchedChangeCount(), GameObject::layerOrSceneChangeCount(), Object::DestroyedCount(),
            structure_, edits_};
}

void PhysicsWorld3D::MoveOut() {
    if (syncedValid_ && GameObject::layerOrSceneChangeCount() == synced_.layersAndScenes) {
        return; // no object changed its scene since the last step
    }
    // Objects moved to another scene leave this world and join that scene's: their pairs here exit
    // (delivered after this step) and a body keeps its velocity. Disabled ones join when next enabled.
    for (std::size_t i = 0; i < bodies_.size();) {
        Rigidbody& rb = *bodies_[i];
        Scene* target = rb.gameObject().scene();
        // Destroyed components stay, as they are torn down elsewhere; they are not handed to
        // another world.
        if (target == &scene_ || rb.IsDestroyed()) {
            ++i;
            continue;
        }
        // The index does not advance after a removal, since another element now sits in this slot.
        // The Bullet body is kept, which is how the velocity survives the change of world.
        DisableBody(rb, false);
        RemoveFrom(bodies_, rb);
        rb.world_ = nullptr;
        if (target != nullptr && Live(rb)) {
            target->Extension<PhysicsWorld3D>().Add(rb);
        }
    }
    // Colliders follow after the bodies. By now a body that left has released them, so each one
    // registers alone and finds its body again in the new world's sync.
    for (std::size_t i = 0; i < colliders_.size();) {
        Collider& c = *colliders_[i];
        Scene* target = c.gameObject().scene();
        if (target == &scene_ || c.IsDestroyed()) {
            ++i;
            continue;
        }
        DisableCollider(c, false);
        RemoveFrom(colliders_, c);
        c.world_ = nullptr;
        if (target != nullptr && Live(c)) {
            target->Extension<PhysicsWorld3D>().Add(c);
        }
    }
}

void PhysicsWorld3D::RemoveDead() {
    // Destroyed components are torn down at the end of the frame; until then they take no part in the
    // fixed steps left in this frame. Their exits go out after the step. (Colliders: SyncColliders.)
    for (Rigidbody* rb : bodies_) {
        if (rb->inWorld_ && (!Live(*rb) || rb->gameObject().scene() != &scene_)) {
            // No delivery here: a callback could change bodies_ while the loop walks it.
            DisableBody(*rb, false);
        }
    }
}

// Decides anew which body each collider belongs to. Bodies are built first, then colliders change
// hands, and last the live bodies outside the world are marked, because RebuildBodyShape is what
// puts them back.
void PhysicsWorld3D::Reattach() {
    for (Rigidbody* rb : bodies_) {
        if (Live(*rb) && rb->body_ == nullptr) {
            BuildBody(*rb);
        }
    }
    for (Collider* c : colliders_) {
        if (!Live(*c) || c->gameObject().scene() != &scene_) {
            continue;
        }
        Rigidbody* target = FindRigidbodyFor(*c);
        // Nothing to do if the owner is the same. The exception is a free collider that has a
        // shape but no object of its own, as DisableBody leaves it: it must be built as static
        // geometry.
        if (target == c->attached_ &&
            (target != nullptr || c->ownObject_ != nullptr || c->shape_ == nullptr)) {
            continue;
        }
        // Rebuilds the previous body without this shape before the collider joins the new one.
        Detach(*c);
        c->attached_ = target;
        if (target != nullptr) {
            target->colliders_.push_back(c);
            target->shapeDirty_ = true;
        }
        c->shapeDirty_ = true;
    }
    for (Rigidbody* rb : bodies_) {
        if (Live(*rb) && !rb->inWorld_) {
            rb->shapeDirty_ = true;
        }
    }
}

// Either builds the shape again, after an edit or a change of scale, or just follows a move. A
// change count equal to the stored one lets it return at once.
void PhysicsWorld3D::SyncCollider(Collider& c) {
    const Transform& tr = c.transform();
    if (!c.shapeDirty_ && tr.changeCount() == c.syncedChange_) {
        return; // nothing moved, turned or scaled it (a scale change counts as a change too)
    }
    // Mirroring is dropped: scales 2 and -2 build the same shape.
    const glm::vec3 scale = glm::abs(tr.lossyScale());
    if (c.shapeDirty_ || scale != c.builtScale_) {
        // Holds the old shape until the function ends, because a body or own object points at it
        // until it is given the new one.
        std::unique_ptr<btCollisionShape> old = std::move(c.shape_);
        RemoveFromWorld(c);
        // A static-only collider under a body is left with no shape, so it takes no part. The
        // warning is given once per collider instead of on each rebuild.
        if (c.attached_ != nullptr && c.staticOnly()) {
            if (!c.warnedStatic_) {
                Log::Warning(
                    "MeshCollider on '{}' is static geometry only and is ignored under the Rigidbody "
                    "of '{}'; give moving bodies box, sphere, capsule or cylinder colliders",
                    c.gameObject().name(), c.attached_->gameObject().name());
                c.warnedStatic_ = true;
            }
        } else {
            c.shape_ = c.BuildShape(scale);
        }
        c.builtScale_ = scale;
        c.shapeDirty_ = false;
        // The current transform is what the shape and pose below are made from, so it counts as
        // seen.
        c.syncedChange_ = tr.changeCount();
        if (c.attached_ != nullptr) {
            RebuildBodyShape(*c.attached_); // before the old shape goes
        }
        // A solid collider on a body lives inside the body's shape, and one without a shape has
        // nothing to place; neither needs an object.
        if ((c.attached_ != nullptr && !c.isTrigger_) || c.shape_ == nullptr) {
            c.ownObject_.reset();
            return;
        }
        if (c.ownObject_ == nullptr) {
            c.ownObject_ = std::make_unique<btCollisionObject>();
            c.ownObject_->setUserPointer(&c);
            c.ownObject_->setUserIndex2(OWNER_COLLIDER);
        }
        c.ownObject_->setCollisionShape(c.shape_.get());
        SetSurface(*c.ownObject_, c.material_, c.isTrigger_);
        // Pose before insertion, since AddToWorld computes the bounds, and with them the first
        // pairs, from it.
        PlaceOwnObject(c);
        AddToWorld(c);
        return;
    }
    c.syncedChange_ = tr.changeCount();
    // When a body moves 3 units with its child, the child's place relative to it is unchanged and
    // nothing is rebuilt.
    if (Rigidbody* rb = c.attached_; rb != nullptr && c.ownObject_ == nullptr) {
        // A move of the whole body keeps the shape's place on it; a move of a child collider does not.
        glm::vec3 p;
        glm::quat q;
        WorldPose(c, p, q);
        const Transform& bt = rb->transform();
        const glm::vec3 placed = glm::conjugate(bt.rotation()) * (p - bt.position());
        const glm::quat turned = glm::normalize(glm::conjugate(bt.rotation()) * q);
        // Compared with a tolerance, because rounding in a plain move of the body would otherwise
        // rebuild its shape each time.
        if (c.shape_ != nullptr && (!Near(placed, c.placedPosition_) || !Near(turned, c.placedRotation_))) {
            rb->shapeDirty_ = true;
        }
    }
    if (c.ownObject_ != nullptr) {
        PlaceOwnObject(c);
    }
}

void PhysicsWorld3D::SyncColliders() {
    // One pass over the colliders each step: those that died or left the scene go, the others follow
    // their transforms and layers.
    if (syncedValid_ && Mark() == synced_) {
        return; // nothing moved, changed layer or scene, died, came, went or was edited since the last step
    }
    const std::uint64_t destroyed = Object::DestroyedCount();
    const bool anyDestroyed = destroyed != seenDestroyed_; // else no collider can have died since
    seenDestroyed_ = destroyed;
    for (Collider* c : colliders_) {
        const GameObject& object = c->gameObject();
        const bool live =
            c->isActiveAndEnabled() && object.scene() == &scene_ && !(anyDestroyed && c->IsDestroyed());
        if (!live) {
            // Those already taken out are left alone. DisableCollider raises the structure
            // counter, so calling it again for them would force a needless Reattach in each pass.
            if (c->attached_ != nullptr || c->ownObject_ != nullptr) {
                DisableCollider(*c, false);
            }
            continue;
        }
        if (c->shapeDirty_ || object.transform().changeCount() != c->syncedChange_) {
            SyncCollider(*c);
        }
        // The filter is asked when an object is inserted, so a new layer takes effect only by
        // removing and adding it.
        if (c->ownObject_ != nullptr && c->layer_ >= 0 && object.layer() != c->layer_) {
            RemoveFromWorld(*c);
            AddToWorld(*c);
        }
    }
}

// Brings Bullet up to date without stepping or running callbacks. Dead bodies go first so that
// their colliders find a new owner in the same pass, owners are settled before shapes are built,
// and bodies come last because the collider pass marks those whose shape changed.
void PhysicsWorld3D::Sync() {
    RemoveDead();
    if (structure_ != syncedStructure_) {
        syncedStructure_ = structure_;
        Reattach();
    }
    SyncColliders();
    if (structure_ != syncedStructure_) { // a collider died in this sync: the others may fall back
        syncedStructure_ = structure_;
        Reattach();
        SyncColliders();
    }
    for (Rigidbody* rb : bodies_) {
        if (rb->body_ == nullptr || !Live(*rb) || rb->gameObject().scene() != &scene_) {
            continue;
        }
        // RebuildBodyShape teleports the body as well, so a move needs no separate handling in
        // that case.
        if (rb->shapeDirty_) {
            RebuildBodyShape(*rb);
        } else if (rb->transform().changeCount() != rb->syncedChange_) {
            Teleport(*rb);
        }
        if (rb->inWorld_ && rb->gameObject().layer() != rb->layer_) {
            RemoveFromWorld(*rb); // filtered again by the new layer; touching pairs carry on
            AddToWorld(*rb);
        }
    }
}

// ---- step ---------------------------------------------------------------------------------------------

namespace {
// Limits the speed and keeps the axis: with a limit of 7, a spin of 14 is scaled by a half. A
// negative limit counts by its size.
void CapSpin(btRigidBody& body, float limit) {
    const float cap = std::abs(limit);
    const btVector3 w = body.getAngularVelocity();
    if (w.length2() <= cap * cap) {
        return; // the usual case, without a square root
    }
    const float speed = w.length();
    // Asked again because rounding in the root can bring the speed down to the cap; the test
    // inside keeps a zero speed out of the division.
    if (speed > cap) {
        body.setAngularVelocity(speed > 0.0f ? w * (cap / speed) : btVector3(0, 0, 0));
    }
}
} // namespace

// Applies what game code asked of each body since the last step: moves, drag, angular acceleration
// and the spin limit.
void PhysicsWorld3D::PrepareStep(float dt) {
    for (Rigidbody* rb : bodies_) {
        btRigidBody* body = rb->body_.get();
        if (body == nullptr || !rb->inWorld_) {
            // Move requests for a body outside the world are dropped, so they cannot fire when it
            // returns.
            rb->movePosition_.reset();
            rb->moveRotation_.reset();
            continue;
        }
        if (rb->movePosition_ || rb->moveRotation_) {
            btTransform pose = body->getWorldTransform();
            if (rb->movePosition_) {
                pose.setOrigin(ToBt(*rb->movePosition_));
            }
            if (rb->moveRotation_) {
                pose.setRotation(ToBt(glm::normalize(*rb->moveRotation_ * rb->principal_)));
            }
            body->setWorldTransform(pose);
            if (rb->def_.isKinematic) {
                rb->moved_ = true; // Bullet turns the way from the last pose into the body's velocity
            } else {
                // For a dynamic body both poses change, so the request places it without giving it
                // speed.
                body->setInterpolationWorldTransform(pose);
                body->activate(true);
            }
            rb->movePosition_.reset();
            rb->moveRotation_.reset();
        }
        if (rb->def_.isKinematic) {
            continue;
        }
        const RigidbodyDef& d = rb->def_;
        if (d.drag > 0.0f) {
            // Dividing instead of subtracting means that no drag, however large, can reverse the
            // motion. Speed 10 with drag 1 and a step of 0.02 becomes 10 / 1.02, about 9.8.
            body->setLinearVelocity(body->getLinearVelocity() / (1.0f + dt * d.drag));
        }
        if (d.angularDrag > 0.0f) {
            body->setAngularVelocity(body->getAngularVelocity() / (1.0f + dt * d.angularDrag));
        }
        if (rb->angularAcceleration_ != glm::vec3(0.0f)) {
            // The angular factor removes the axes about which the body may not turn. The
            // acceleration is used for one step and then cleared.
            body->setAngularVelocity(body->getAngularVelocity() +
                                     ToBt(rb->angularAcceleration_) * dt * body->getAngularFactor());
            rb->angularAcceleration_ = glm::vec3(0.0f);
        }
        // Limited before the solver uses the spin, and again in FinishBody, since contacts can
        // raise it during the step.
        CapSpin(*body, d.maxAngularVelocity);
        // Taken after the move request, so a requested position also holds on a frozen axis.
        rb->frozenAt_ = ToGlm(body->getWorldTransform().getOrigin());
    }
}

void PhysicsWorld3D::FinishBody(Rigidbody& rb) {
    btRigidBody& body = *rb.body_;
    CapSpin(body, rb.def_.maxAngularVelocity);
    const std::uint32_t frozen = rb.def_.constraints & FREEZE_POSITION;
    if (frozen != 0) {
        // The solver's position correction can nudge a frozen axis; it stays where it was.
        btTransform pose = body.getWorldTransform();
        btVector3 origin = pose.getOrigin();
        for (int axis = 0; axis < 3; ++axis) {
            // The three position flags are neighbouring bits: axis 0 tests the x flag, and each
            // shift moves on to the next axis.
            if ((frozen & (FREEZE_POSITION_X << axis)) != 0) {
                origin[axis] = rb.frozenAt_[axis];
            }
        }
        pose.setOrigin(origin);
        body.setWorldTransform(pose);
    }
}

void PhysicsWorld3D::WriteBack() {
    // One walk after the step: each body is finished (spin cap, frozen axes), then its pose written back.
    for (Rigidbody* rb : bodies_) {
        btRigidBody* body = rb->body_.get();
        if (body == nullptr || !rb->inWorld_) {
            continue;
        }
        if (!rb->def_.isKinematic) {
            FinishBody(*rb);
        }
        if (!Live(*rb)) {
            continue;
        }
        // Sleeping bodies, and kinematic ones without a request, are not written, so their
        // transforms do not count as changed and the next sync can stay short.
        const bool moved = rb->def_.isKinematic ? rb->moved_ : body->isActive();
        rb->moved_ = false;
        if (!moved) {
            continue;
        }
        const btTransform& pose = body->getWorldTransform();
        Transform& tr = rb->transform();
        // Takes the inertia rotation off again: the Bullet pose is R * P, and multiplying by the
        // inverse of P leaves R.
        tr.SetPositionAndRotation(ToGlm(pose.getOrigin()),
                                  glm::normalize(ToGlm(pose.getRotation()) * glm::conjugate(rb->principal_)));
        // The body's own write must not look like a move by code, or the next sync would teleport
        // it to where it already is.
        rb->syncedChange_ = tr.changeCount();
        // The move also touched the colliders' transforms, but not their places on the body.
        for (Collider* c : rb->colliders_) {
            c->syncedChange_ = c->transform().changeCount();
            if (c->ownObject_ != nullptr) {
                PlaceOwnObject(*c); // a carried trigger
            }
        }
    }
}

// The order matters: the simulation needs synced input, contacts are read once the poses are
// final, and callbacks come last because they may change anything.
void PhysicsWorld3D::Step(float dt) {
    MoveOut();
    Sync();
    PrepareStep(dt);
    // With 0 as the largest number of substeps Bullet advances once by exactly dt, without
    // collecting time or interpolating; the player loop already gives fixed steps.
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    // Sync and write-back left every collider in step with its transform, and no game code ran since.
    synced_ = Mark();
    syncedValid_ = true;
    ReadContacts();
    Deliver();
}

// ---- contacts -----------------------------------------------------------------------------------------

std::uint64_t PhysicsWorld3D::Key(const Collider& a, const Collider& b) {
    // The same key for either order of arguments: serials 9 and 4 give 4 in the upper half and 9
    // in the lower. Sorted keys therefore group pairs by their older collider.
    const std::uint64_t lo = std::min(a.serial_, b.serial_), hi = std::max(a.serial_, b.serial_);
    return (lo << 32) | hi;
}

// Maps a Bullet object and child index to a collider, for contacts as well as queries. The result
// is null for an object without an owner, such as a query probe.
Collider* PhysicsWorld3D::ColliderAt(const btCollisionObject* object, int childIndex) const {
    if (object == nullptr || object->getUserPointer() == nullptr) {
        return nullptr;
    }
    if (object->getUserIndex2() == OWNER_COLLIDER) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    const auto* rb = static_cast<const Rigidbody*>(object->getUserPointer());
    if (rb->shapeColliders_.empty()) {
        return nullptr;
    }
    // Without a compound the body uses its single shape directly, so the index carries no child
    // and is ignored.
    if (rb->compound_ == nullptr) {
        return rb->shapeColliders_.front();
    }
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= rb->shapeColliders_.size()) {
        return nullptr;
    }
    return rb->shapeColliders_[static_cast<std::size_t>(childIndex)];
}

bool PhysicsWorld3D::Listens(Collider& c) const {
    // Answered once per collider and step, as many pairs can share a collider. A component added
    // in a callback counts from the next step.
    if (c.listensStep_ == step_) {
        return c.listens_;
    }
    c.listensStep_ = step_;
    const auto listens = [](const GameObject& object) {
        // Any component that is not one of the engine types below might handle the callback, so it
        // counts as a listener. For pairs without one, ReadContacts builds no event.
        for (const auto& component : object.components()) {
            const std::type_info& type = typeid(*component);
            if (type != typeid(Transform) && type != typeid(Rigidbody) && type != typeid(BoxCollider) &&
                type != typeid(SphereCollider) && type != typeid(CapsuleCollider) &&
                type != typeid(CylinderCollider) && type != typeid(MeshCollider)) {
                return true;
            }
        }
        return false;
    };
    c.listens_ = listens(c.gameObject()) || (c.attached_ != nullptr && listens(c.attached_->gameObject()));
    return c.listens_;
}

const PhysicsWorld3D::Pair* PhysicsWorld3D::FindPair(std::uint64_t key) const {
    // A binary search that relies on pairs_ being sorted by key: ReadContacts fills it in that
    // order, and erasing keeps it.
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

bool PhysicsWorld3D::IsTouching(const Collider& a, const Collider& b) const {
    return FindPair(Key(a, b)) != nullptr;
}

void PhysicsWorld3D::QueueEvent(EKind kind, const Pair& pair, const Hit* hits, std::size_t count) {
    // The points of all events lie in one shared list, and each event stores where its own begin
    // and how many there are. This avoids an allocation per event.
    Event e{kind, pair.trigger,   pair.key, pair.a, pair.b, static_cast<std::uint32_t>(pendingPoints_.size()),
            0,    glm::vec3(0.0f)};
    const auto velocity = [](const Collider* c) {
        return c->attached_ != nullptr && c->attached_->body_ != nullptr
                   ? ToGlm(c->attached_->body_->getLinearVelocity())
                   : glm::vec3(0.0f);
    };
    // The velocity of b as seen from a: with a at (2, 0, 0) and b at rest it is (-2, 0, 0). A
    // collider without a body counts as resting.
    e.relativeVelocity = velocity(pair.b) - velocity(pair.a);
    // Trigger events carry no points, and exits are queued with a count of 0.
    if (!pair.trigger) {
        for (std::size_t i = 0; i < count; ++i) {
            const btManifoldPoint& pt = hits[i].manifold->getContactPoint(hits[i].point);
            // Bullet's normal points from body 1 towards body 0; stored, it points from b towards a.
            const btVector3 n = hits[i].flip ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            pendingPoints_.push_back({ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                                      ToGlm(n), pt.getDistance(), pt.getAppliedImpulse()});
            ++e.pointCount;
        }
    }
    pending_.push_back(e);
}

// Collects the contact points, sorts them by pair and compares the result with last step's pairs
// to queue events. Pairs that no component listens to are still recorded, so IsTouching and later
// steps stay right.
void PhysicsWorld3D::ReadContacts() {
    ++step_;
    hits_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > CONTACT_OFFSET) {
                continue;
            }
            Collider* c0 = ColliderAt(m->getBody0(), pt.m_index0);
            Collider* c1 = ColliderAt(m->getBody1(), pt.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1) {
                continue;
            }
            // Side a is the collider with the lower serial, whatever order Bullet used; flip
            // remembers the swap for the normal.
            const bool flip = c0->serial_ > c1->serial_;
            hits_.push_back({Key(*c0, *c1), flip ? c1 : c0, flip ? c0 : c1, m, j, flip,
                             static_cast<std::uint32_t>(hits_.size())});
        }
    }
    // By pair, and within a pair in the dispatcher's reproducible order (a plain sort: a stable one would
    // allocate every step).
    std::sort(hits_.begin(), hits_.end(),
              [](const Hit& x, const Hit& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
    nextPairs_.clear();
    // Both lists are sorted by key, so one joint walk finds the changes. Old keys 3, 5, 8 against
    // new keys 5, 9 give exit 3, stay 5, exit 8 and enter 9.
    std::size_t old = 0;
    for (std::size_t i = 0; i < hits_.size();) {
        std::size_t end = i + 1;
        while (end < hits_.size() && hits_[end].key == hits_[i].key) {
            ++end;
        }
        const Hit& h = hits_[i];
        const bool trigger =
            !h.manifold->getBody0()->hasContactResponse() || !h.manifold->getBody1()->hasContactResponse();
        const Pair pair{h.key, h.a, h.b, trigger};
        while (old < pairs_.size() && pairs_[old].key < pair.key) {
            if (Listens(*pairs_[old].a) || Listens(*pairs_[old].b)) {
                QueueEvent(EKind::Exit, pairs_[old], nullptr, 0);
            }
            ++old;
        }
        const bool known = old < pairs_.size() && pairs_[old].key == pair.key;
        // The pair exits under its old kind here and enters under the new one below, so each
        // handler type sees a complete sequence.
        if (known && pairs_[old].trigger != trigger) {
            QueueEvent(EKind::Exit, pairs_[old], nullptr, 0); // a collision became a trigger overlap, or back
        }
        if (Listens(*pair.a) || Listens(*pair.b)) {
            const EKind kind = known && pairs_[old].trigger == trigger ? EKind::Stay : EKind::Enter;
            QueueEvent(kind, pair, &hits_[i], end - i);
        }
        old += known ? 1 : 0;
        nextPairs_.push_back(pair);
        i = end;
    }
    // Old pairs with keys beyond the last new one were not reached in the walk; they have ended
    // too.
    for (; old < pairs_.size(); ++old) {
        if (Listens(*pairs_[old].a) || Listens(*pairs_[old].b)) {
            QueueEvent(EKind::Exit, pairs_[old], nullptr, 0);
        }
    }
    // Done before the delivery, so callbacks see this step's contacts. The old vector keeps its
    // memory for the next step.
    pairs_.swap(nextPairs_);
}

// Ends the collider's pairs outside a step. Erasing them at once also cancels enter or stay events
// still waiting, because Deliver looks each pair up again.
void PhysicsWorld3D::EndPairsOf(const Collider& c) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->a == &c || it->b == &c) {
            QueueEvent(EKind::Exit, *it, nullptr, 0);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsWorld3D::Forget(const Collider& c) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
    std::erase_if(pending_, [&](const Event& e) { return e.a == &c || e.b == &c; });
    // The batch in delivery is walked by index, so its events are blanked instead of erased, which
    // would shift the rest.
    for (Event& e : delivering_) {
        if (e.a == &c || e.b == &c) {
            e.a = e.b = nullptr; // the running delivery skips it
        }
    }
}

void PhysicsWorld3D::Deliver() {
    if (inDelivery_) {
        return; // a callback's change only queues; the outer loop drains the queue
    }
    // Callbacks may disable or remove components, which leads back here. The flag keeps that from
    // starting a second delivery that would clear the lists in use.
    inDelivery_ = true;
    // Repeats because callbacks can queue further events, which then go out in the next round.
    while (!pending_.empty()) {
        delivering_.clear();
        deliveringPoints_.clear();
        // Events and points change lists together, since an event's first point is an index into
        // the points of its own batch.
        delivering_.swap(pending_);
        deliveringPoints_.swap(pendingPoints_);
        for (std::size_t i = 0; i < delivering_.size(); ++i) {
            // A copy, as Forget can blank the stored event during Send. The stored one is tested
            // again before side b is told, in case a's callback removed a collider.
            const Event e = delivering_[i];
            if (e.a == nullptr) {
                continue;
            }
            if (e.kind != EKind::Exit) {
                // A pair an earlier callback ended (or a collider it switched off) gets no late enter or
                // stay.
                const Pair* pair = FindPair(e.key);
                if (pair == nullptr || !Live(*e.a) || !Live(*e.b)) {
                    continue;
                }
            }
            Send(e, true);
            if (delivering_[i].a != nullptr) {
                Send(e, false);
            }
        }
    }
    delivering_.clear();
    inDelivery_ = false;
}

// Tells one side about the other. The collider's own object is the first receiver, and the object
// of its body the second if that is a different one.
void PhysicsWorld3D::Send(const Event& e, bool toA) {
    Collider* self = toA ? e.a : e.b;
    Collider* other = toA ? e.b : e.a;
    GameObject* receivers[2] = {&self->gameObject(), nullptr};
    if (self->attached_ != nullptr && &self->attached_->gameObject() != receivers[0]) {
        receivers[1] = &self->attached_->gameObject(); // a child collider also reports to its body's object
    }
    if (e.trigger) {
        for (GameObject* receiver : receivers) {
            if (receiver == nullptr) {
                continue;
            }
            switch (e.kind) {
            case EKind::Enter:
                ObjectLifecycle::SendToComponents(*receiver, "OnTriggerEnter",
                                                  [other](Component& c) { c.OnTriggerEnter(*other); });
                break;
            case EKind::Stay:
                ObjectLifecycle::SendToComponents(*receiver, "OnTriggerStay",
                                                  [other](Component& c) { c.OnTriggerStay(*other); });
                break;
            case EKind::Exit:
                ObjectLifecycle::SendToComponents(*receiver, "OnTriggerExit",
                                                  [other](Component& c) { c.OnTriggerExit(*other); });
                break;
            }
        }
        return;
    }
    // One object is reused for all deliveries, so its contact list need not be allocated each
    // time. Receivers get a reference whose content lasts only until the next event.
    Collision& collision = scratch_;
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->attached_;
    collision.otherRigidbody = self->attached_;
    collision.gameObject = &other->gameObject();
    collision.transform = &other->transform();
    // Stored as b relative to a, which is the other side seen from a; for b the sign turns round.
    collision.relativeVelocity = toA ? e.relativeVelocity : -e.relativeVelocity;
    collision.contacts.clear();
    // Stored normals point from b towards a; each receiver wants them from the other side towards itself.
    const float sign = toA ? 1.0f : -1.0f;
    for (std::uint32_t i = 0; i < e.pointCount; ++i) {
        ContactPoint p = deliveringPoints_[e.firstPoint + i];
        p.normal *= sign;
        collision.contacts.push_back(p);
    }
    for (GameObject* receiver : receivers) {
        if (receiver == nullptr) {
            continue;
        }
        switch (e.kind) {
        case EKind::Enter:
            ObjectLifecycle::SendToComponents(*receiver, "OnCollisionEnter",
                                              [&collision](Component& c) { c.OnCollisionEnter(collision); });
            break;
        case EKind::Stay:
            ObjectLifecycle::SendToComponents(*receiver, "OnCollisionStay",
                                              [&collision](Component& c) { c.OnCollisionStay(collision); });
            break;
        case EKind::Exit:
            ObjectLifecycle::SendToComponents(*receiver, "OnCollisionExit",
                                              [&collision](Component& c) { c.OnCollisionExit(collision); });
            break;
        }
    }
}

// ---- queries ------------------------------------------------------------------------------------------

namespace {
// Decides which colliders a query may report. Scene, layer and enabled state are read from the
// component at the time of the query, so objects that just left the scene or died are refused even
// before the next step.
struct QueryFilter {
    const Scene* scene;
    std::uint32_t layerMask;
    bool triggers;
    bool Accept(const Collider* c) const {
        return c != nullptr && Live(*c) && c->gameObject().scene() == scene &&
               (layerMask & (1u << static_cast<unsigned>(c->gameObject().layer()))) != 0 &&
               (triggers || !c->isTrigger());
    }
};
} // namespace

// Tests a probe shape against this world and appends the colliders it touches. The results are
// unsorted; the caller orders them.
void PhysicsWorld3D::Overlap(btCollisionObject& probe, std::uint32_t layerMask, bool triggers,
                             std::vector<Collider*>& out) {
    struct Callback final : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld3D* world = nullptr;
        const btCollisionObject* probe = nullptr;
        QueryFilter filter{};
        std::vector<Collider*>* out = nullptr;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // Bullet also reports points that are near without touching; a positive distance is
            // such a gap.
            if (cp.getDistance() > 0.0f) {
                return 0;
            }
            // Bullet may pass the probe on either side, and the child index must be taken from the
            // side that is not the probe.
            const bool probeFirst = w0->getCollisionObject() == probe;
            Collider* c = world->ColliderAt(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                            probeFirst ? index1 : index0);
            // One collider can yield several contact points, so it is added just the first time.
            if (filter.Accept(c) && std::find(out->begin(), out->end(), c) == out->end()) {
                out->push_back(c);
            }
            return 0;
        }
    } cb;
    cb.world = this;
    cb.probe = &probe;
    cb.filter = {&scene_, layerMask, triggers};
    cb.out = &out;
    world_->contactTest(&probe, cb);
}

// Casts the segment from origin to end and fills out with either the nearest hit or one hit per
// collider. Results in the second case are in the order Bullet found them; RaycastAll sorts them.
void PhysicsWorld3D::Ray(const glm::vec3& origin, const glm::vec3& end, std::uint32_t layerMask,
                         bool triggers, bool nearestOnly, std::vector<RaycastHit3D>& out) {
    struct Callback final : btCollisionWorld::RayResultCallback {
        const PhysicsWorld3D* world = nullptr;
        QueryFilter filter{};
        bool nearestOnly = false;
        btVector3 from, to;
        float length = 0.0f;
        std::vector<RaycastHit3D>* out = nullptr;
        // Objects the filter refuses whole are left out before Bullet tests the ray against their shapes
        // (the caster's own body, triggers, masked layers); a body stays in while any of its shapes passes.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (!RayResultCallback::needsCollision(proxy)) {
                return false;
            }
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // Such an object belongs to a single collider, so the child index passed does not
            // matter.
            if (object->getUserIndex2() != OWNER_BODY) {
                return filter.Accept(world->ColliderAt(object, 0));
            }
            const auto* rb = static_cast<const Rigidbody*>(object->getUserPointer());
            return std::any_of(rb->shapeColliders_.begin(), rb->shapeColliders_.end(),
                               [this](const Collider* c) { return filter.Accept(c); });
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // For a compound Bullet puts the child index into the triangle field. For a mesh it is
            // a real triangle number, which does no harm because ColliderAt ignores the index of a
            // collider's own object.
            const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : 0;
            Collider* c = world->ColliderAt(r.m_collisionObject, child);
            if (!filter.Accept(c)) {
                return m_closestHitFraction; // pass through, clipping nothing
            }
            const btVector3 normal =
                normalInWorldSpace ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            const float f = r.m_hitFraction;
            // The fraction runs from 0 at the origin to 1 at the end, so 0.25 on a segment of 40
            // is a distance of 10.
            RaycastHit3D hit{c, c->attachedRigidbody(), ToGlm(from.lerp(to, f)), ToGlm(normal.normalized()),
                             f * length};
            // Returning the fraction shortens the ray for the rest of the test, so a later hit
            // must be nearer and may replace this one.
            if (nearestOnly) {
                out->assign(1, hit);
                m_collisionObject = r.m_collisionObject;
                m_closestHitFraction = f; // only nearer hits may follow
                return f;
            }
            // The fraction is left untouched here, so the ray is not cut and objects behind this
            // one are still found. Should the same collider be hit again, just the nearer hit
            // stays.
            auto same = std::find_if(out->begin(), out->end(),
                                     [c](const RaycastHit3D& h) { return h.collider == c; });
            if (same == out->end()) {
                out->push_back(hit);
            } else if (hit.distance < same->distance) {
                *same = hit;
            }
            return m_closestHitFraction;
        }
    } cb;
    cb.world = this;
    cb.filter = {&scene_, layerMask, triggers};
    cb.nearestOnly = nearestOnly;
    cb.from = ToBt(origin);
    cb.to = ToBt(end);
    cb.length = glm::length(end - origin);
    cb.out = &out;
    world_->rayTest(cb.from, cb.to, cb);
}

} // namespace engine
