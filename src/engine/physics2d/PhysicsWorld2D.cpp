/*
 * Mirrors one scene's rigidbodies, colliders and joints into a Box2D world and carries the results
 * back to their transforms. Registering a component mostly just lists it; Sync later makes bodies
 * first, then fixtures, then masses, then joints, since each stage needs the one before. Step runs
 * Sync, turns requested moves into velocities, steps Box2D, restores velocities, writes poses back
 * and delivers callbacks last. Components hold raw Box2D pointers while Box2D's user data points
 * back at the components, so both sides must be cleared together. Change counters and remembered
 * poses tell moves made by code from moves made by the simulation.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Affine2D.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>

namespace engine {

using physics2d_detail::AngleAboutZ;
using physics2d_detail::RotationAboutZ;
using physics2d_detail::ToB2;
using physics2d_detail::ToGlm;

namespace {
/// In the simulation: alive and enabled on an object active in the hierarchy.
bool Live(const Component& c) {
    return !c.IsDestroyed() && c.isActiveAndEnabled();
}

// Reads back the pointer Rebuild stored in the fixture's user data. Several fixtures can lead to
// the same collider.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

b2BodyType ToB2(ERigidbodyType2D type) {
    switch (type) {
    case ERigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case ERigidbodyType2D::Static:
        return b2_staticBody;
    case ERigidbodyType2D::Dynamic:
        break;
    }
    // Dynamic leaves the switch by its break, so a value outside the enum also ends up dynamic.
    return b2_dynamicBody;
}

Affine2D PoseOf(const b2Body& body) {
    return Affine2D::Pose(ToGlm(body.GetPosition()), body.GetAngle());
}

// One counter shared by every world, so an edit in one world also makes the others do a full sync
// at their next step.
std::uint64_t& EditCounter() {
    static std::uint64_t edits = 0;
    return edits;
}
} // namespace

// ---- construction -------------------------------------------------------------------------------------

PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : scene_(scene), world_(std::make_unique<b2World>(ToB2(Physics2D::gravity()))) {
    // The tracker serves as both contact listener and contact filter. Box2D keeps plain pointers
    // to it and to the destruction listener, so both must stay alive as long as world_ can call
    // them.
    world_->SetContactListener(&tracker_);
    world_->SetContactFilter(&tracker_);
    world_->SetDestructionListener(&destruction_);
    Physics2D::Install();
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components still registered belong to objects that moved to another scene: Box2D's memory goes with
    // the world, so they forget it and join their new scene's world at the next sync.
    for (Rigidbody2D* rb : bodies_) {
        // Only the links are cleared here, since the bodies and fixtures are freed in bulk with
        // the world below. The list is not edited while it is walked; setting worldIndex_ to
        // SIZE_MAX marks the component as unlisted.
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->attached_.clear();
        rb->worldIndex_ = SIZE_MAX;
        Physics2D::AddOrphan(*rb);
    }
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->body_ = c->ownBody_ = nullptr;
        c->fixtures_.clear();
        c->attached_ = nullptr;
        // The fixtures go with this world, so the next world has to build the shapes from scratch.
        c->shapeDirty_ = true;
        c->worldIndex_ = SIZE_MAX;
        Physics2D::AddOrphan(*c);
    }
    for (Joint2D* j : joints_) {
        j->world_ = nullptr;
        j->joint_ = nullptr;
        j->worldIndex_ = SIZE_MAX;
        Physics2D::AddOrphan(*j);
    }
    // The components have just been released to the orphan list, so the teardown must not call
    // back into them.
    world_->SetDestructionListener(nullptr);
    world_.reset();
}

void PhysicsWorld2D::SetGravity(const glm::vec2& gravity) {
    world_->SetGravity(ToB2(gravity));
    for (Rigidbody2D* rb : bodies_) {
        if (rb->body_ != nullptr) {
            rb->body_->SetAwake(true); // a resting body must notice the new gravity
        }
    }
}

// Box2D decides whether a pair may collide when the contact is made. Refilter makes it ask again
// for existing contacts and reconsider pairs that were refused earlier, which a changed layer rule
// needs.
void PhysicsWorld2D::Refilter() {
    for (Collider2D* c : colliders_) {
        for (b2Fixture* f : c->fixtures_) {
            f->Refilter();
        }
    }
}

void PhysicsWorld2D::DestructionListener::SayGoodbye(b2Joint* joint) {
    // Box2D calls this when destroying a body takes its joints along, not when a joint is
    // destroyed directly. Without it joint_ would dangle; with it null, SyncJoints tries to build
    // the joint again.
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
        j->joint_ = nullptr; // made again once both bodies exist
    }
}

void PhysicsWorld2D::DestructionListener::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* c = ColliderOf(fixture)) {
        // Reached when a whole body is destroyed with fixtures still on it. DestroyFixture does
        // not call it, which is why Detach can walk fixtures_ while destroying its entries.
        std::erase(c->fixtures_, fixture);
    }
}

// ---- registry -----------------------------------------------------------------------------------------

void PhysicsWorld2D::Add(Rigidbody2D& rb) {
    // Counted even when nothing is registered below, so the next step's Sync cannot take its
    // shortcut past this change.
    NoteEdit();
    // A component still registered in another world stays there; Migrate moves it later. No body
    // is made here, that is left to EnableBody or Sync.
    if (rb.world_ == nullptr) {
        rb.world_ = this;
        AddTo(bodies_, rb);
        // A move may have been requested before the rigidbody had a world. Without raising the
        // flag here, ApplyMoves would return early and the request would wait.
        movesPending_ = movesPending_ || rb.movePosition_ || rb.moveRotation_;
    }
}

void PhysicsWorld2D::Add(Collider2D& c) {
    NoteEdit();
    // Zero means no serial yet. Once given, the serial survives removal and migration, so a
    // collider keeps its place in the creation order.
    if (c.serial_ == 0) {
        c.serial_ = Physics2D::NextSerial();
    }
    if (c.world_ == nullptr) {
        c.world_ = this;
        AddTo(colliders_, c);
    }
    // Set even when the collider was already registered, so adding it again also forces a rebuild.
    c.shapeDirty_ = true;
}

void PhysicsWorld2D::Add(Joint2D& j) {
    NoteEdit();
    if (j.world_ == nullptr) {
        j.world_ = this;
        AddTo(joints_, j);
    }
}

void PhysicsWorld2D::Remove(Rigidbody2D& rb) {
    NoteEdit();
    if (rb.world_ != this) {
        return;
    }
    // Colliders that outlive their rigidbody rebuild on another body; their contacts wait to be found again.
    tracker_.SetRebuilding(true);
    // A copy, because Detach erases each collider from rb.attached_ during the loop.
    const std::vector<Collider2D*> attached = rb.attached_;
    for (Collider2D* c : attached) {
        Detach(*c);
        c->shapeDirty_ = true;
    }
    tracker_.SetRebuilding(false);
    // The body goes after its colliders are detached, so destroying it cannot take their fixtures
    // along.
    if (rb.body_ != nullptr) {
        DestroyBodyOf(rb);
    }
    RemoveFrom(bodies_, rb);
    rb.world_ = nullptr;
}

void PhysicsWorld2D::Remove(Collider2D& c) {
    NoteEdit();
    if (c.world_ != this) {
        return;
    }
    // Detaching comes before Forget because destroying the fixtures still reports ended contacts
    // to the tracker, and those must be forgotten too.
    Detach(c);
    tracker_.Forget(c); // nothing may be delivered about a collider whose memory goes
    RemoveFrom(colliders_, c);
    c.world_ = nullptr;
}

void PhysicsWorld2D::Remove(Joint2D& j) {
    NoteEdit();
    if (j.world_ != this) {
        return;
    }
    DestroyJoint(j);
    RemoveFrom(joints_, j);
    j.world_ = nullptr;
}

// ---- bodies -------------------------------------------------------------------------------------------

void PhysicsWorld2D::CreateBody(Rigidbody2D& rb) {
    const Rigidbody2DDef& d = rb.def_;
    Transform& tr = rb.transform();
    const glm::vec3 p = tr.position();
    const glm::quat q = tr.rotation();
    const float angle = AngleAboutZ(q);
    b2BodyDef def;
    def.type = ToB2(d.bodyType);
    def.position.Set(p.x, p.y);
    def.angle = angle;
    def.linearVelocity = ToB2(d.velocity);
    // The definition holds degrees per second and Box2D wants radians: 180 becomes about 3.1416.
    def.angularVelocity = glm::radians(d.angularVelocity);
    def.linearDamping = d.drag;
    def.angularDamping = d.angularDrag;
    def.gravityScale = d.gravityScale;
    def.fixedRotation = d.freezeRotation;
    def.bullet = d.collisionDetectionMode == ECollisionDetectionMode2D::Continuous;
    def.enabled = d.simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    // The written values record the pose on which body and transform agree. WriteBack compares
    // against them to see whether the simulation has moved the body.
    rb.writtenPosition_ = {p.x, p.y};
    rb.writtenAngle_ = angle;
    rb.writtenZ_ = p.z;
    // Box2D knows only the angle about z, so the rest of the rotation is kept aside. With q as 30
    // degrees about z times 20 degrees about x and an angle of 30 degrees, tilt_ is the 20 degrees
    // about x; WriteBack multiplies it back on.
    rb.tilt_ = glm::normalize(glm::conjugate(RotationAboutZ(angle)) * q);
    // Marks the transform as already synced, otherwise the next Sync would teleport the body to
    // where it already is.
    rb.syncedChange_ = tr.changeCount();
    rb.ApplyMass(); // Box2D gives a new dynamic body no mass until told, so impulses would do nothing
    // Forces and impulses given before the body existed are applied now, once, and then cleared.
    // This must follow ApplyMass, as the comment above explains.
    if (rb.pendingForce_ != glm::vec2(0.0f)) {
        rb.body_->ApplyForceToCenter(ToB2(rb.pendingForce_), true);
    }
    if (rb.pendingImpulse_ != glm::vec2(0.0f)) {
        rb.body_->ApplyLinearImpulseToCenter(ToB2(rb.pendingImpulse_), true);
    }
    rb.pendingForce_ = rb.pendingImpulse_ = glm::vec2(0.0f);
    // Colliders below may so far sit on static bodies of their own or on a rigidbody further up,
    // so they have to choose their body again.
    MarkCollidersDirtyBelow(rb);
}

void PhysicsWorld2D::EnableBody(Rigidbody2D& rb) {
    NoteEdit();
    if (rb.world_ != this) {
        return; // still registered elsewhere: the migration at the next sync re-creates it here
    }
    if (rb.body_ == nullptr) {
        CreateBody(rb);
        return;
    }
    // A disabled body was kept, so it is switched on again rather than re-created, and only if the
    // definition wants it simulated. Its colliders may have gone to other bodies meanwhile, hence
    // the marking below.
    rb.body_->SetEnabled(rb.def_.simulated);
    MarkCollidersDirtyBelow(rb);
}

void PhysicsWorld2D::DisableBody(Rigidbody2D& rb, bool deliver) {
    NoteEdit();
    if (rb.body_ != nullptr && rb.body_->IsEnabled()) {
        rb.body_->SetEnabled(false); // ends every contact of its fixtures through EndContact
    }
    // When only the simulation was switched off, the component is still live and its colliders
    // stay attached to the disabled body.
    if (!Live(rb)) {
        // The component itself is off: colliders still enabled fall back to another body or a static one.
        for (Collider2D* c : rb.attached_) {
            c->shapeDirty_ = true;
        }
    }
    // Without deliver, the ended contacts stay with the tracker until a later delivery, for
    // callers that must not run callbacks at this point.
    if (deliver) {
        tracker_.Deliver();
    }
}

void PhysicsWorld2D::ChangeBodyType(Rigidbody2D& rb) {
    NoteEdit();
    if (rb.body_ == nullptr) {
        return;
    }
    tracker_.SetRebuilding(true);
    rb.body_->SetType(ToB2(rb.def_.bodyType)); // destroys the body's contacts; the next step finds them again
    tracker_.SetRebuilding(false);
    // SetType makes Box2D recompute the mass from the fixtures, which discards the mass set
    // before, so it is applied again.
    rb.ApplyMass();
}

// Moves an existing body to the pose that code gave its transform. body_ must not be null. The
// recorded pose, z, tilt and change count are renewed together, as in CreateBody, so that
// WriteBack and Sync see nothing left to do.
void PhysicsWorld2D::Teleport(Rigidbody2D& rb) {
    Transform& tr = rb.transform();
    const glm::vec3 p = tr.position();
    const glm::quat q = tr.rotation();
    const float angle = AngleAboutZ(q);
    rb.body_->SetTransform({p.x, p.y}, angle);
    rb.writtenPosition_ = {p.x, p.y};
    rb.writtenAngle_ = angle;
    rb.writtenZ_ = p.z;
    rb.tilt_ = glm::normalize(glm::conjugate(RotationAboutZ(angle)) * q);
    rb.syncedChange_ = tr.changeCount();
    if (rb.body_->GetType() != b2_staticBody) {
        rb.body_->SetAwake(true);
    } else {
        // A static body has no sleep state of its own to wake, so the dynamic bodies near its
        // colliders are woken instead; asleep, they would not notice that it moved.
        for (const Collider2D* c : rb.attached_) {
            WakeAround(*c);
        }
    }
}

// Marks every collider below, even one that belongs to a nearer rigidbody. That costs a rebuild
// but cannot attach it wrongly, since FindRigidbodyFor looks the owner up again.
void PhysicsWorld2D::MarkCollidersDirtyBelow(Rigidbody2D& rb) {
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true)) {
        c->shapeDirty_ = true;
    }
}

// ---- colliders ----------------------------------------------------------------------------------------

Rigidbody2D* PhysicsWorld2D::FindRigidbodyFor(const Collider2D& c) const {
    // Walks from the collider's own object towards the root, so the nearest usable rigidbody wins.
    // It must already have a body in this world, which is why Sync creates bodies before it looks
    // at colliders. Null means the collider gets a static body of its own.
    for (const Transform* t = &c.transform(); t != nullptr; t = t->parent()) {
        for (Rigidbody2D* rb : t->gameObject().GetComponents<Rigidbody2D>()) {
            if (Live(*rb) && rb->world_ == this && rb->body_ != nullptr) {
                return rb;
            }
        }
    }
    return nullptr;
}

// Takes the collider out of Box2D but leaves it registered here. Callers decide beforehand,
// through SetRebuilding, whether the contacts that end count as a rebuild or as real exits.
void PhysicsWorld2D::Detach(Collider2D& c) {
    // Box2D leaves bodies resting on a removed fixture asleep in mid-air; wake them first.
    WakeAround(c);
    for (b2Fixture* f : c.fixtures_) {
        c.body_->DestroyFixture(f); // ends the fixture's contacts through EndContact
    }
    c.fixtures_.clear();
    if (c.ownBody_ != nullptr) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    if (c.attached_ != nullptr) {
        std::erase(c.attached_->attached_, &c);
        // The body lost some of its shapes; Sync applies the mass again once all colliders are
        // done.
        c.attached_->massDirty_ = true;
        c.attached_ = nullptr;
    }
    c.body_ = nullptr;
}

void PhysicsWorld2D::RemoveFixtures(Collider2D& c, bool deliver) {
    NoteEdit();
    // Pairs suspended by an earlier rebuild have no Box2D contact left that Detach could end, so
    // they are ended separately.
    tracker_.EndSuspendedPairsOf(c);
    Detach(c);
    c.shapeDirty_ = true;
    if (deliver) {
        tracker_.Deliver();
    }
}

void PhysicsWorld2D::SyncCollider(Collider2D& c) {
    Transform& tr = c.transform();
    const int layer = c.gameObject().layer();
    const std::uint64_t change = tr.changeCount();
    // All four conditions must hold. A null body_ means the collider was detached or never built,
    // so it needs work even if nothing moved.
    if (!c.shapeDirty_ && change == c.syncedChange_ && layer == c.layer_ && c.body_ != nullptr) {
        return;
    }
    Rigidbody2D* rb = FindRigidbodyFor(c);
    const glm::quat q = tr.rotation();
    const Affine2D frame = rb != nullptr ? PoseOf(*rb->body_) : Affine2D::Pose(tr.position(), AngleAboutZ(q));
    // The collider's place relative to its body, scale included. With an unrotated body at (10, 0)
    // and a collider at (12, 1) scaled by 2, it is an offset of (2, 1) and a scale of 2. If both
    // move 5 to the right it stays the same and no rebuild is needed.
    const Affine2D placement = frame.InversePose().After(Affine2D::FromMatrix(tr.LocalToWorld()));
    // Box2D shapes are fixed to the body when created, so a new placement or a new owner needs new
    // fixtures. Otherwise a layer change needs only refiltering and a moved static collider only a
    // new body pose.
    if (c.shapeDirty_ || c.body_ == nullptr || rb != c.attached_ || !placement.NearlyEquals(c.placement_)) {
        Rebuild(c, rb, frame, placement);
    } else {
        if (layer != c.layer_) {
            c.layer_ = layer;
            for (b2Fixture* f : c.fixtures_) {
                f->Refilter();
            }
        }
        if (c.ownBody_ != nullptr) {
            const b2Vec2 at = ToB2(frame.t);
            const float angle = AngleAboutZ(q);
            // A move in z alone leaves both equal, so the neighbours are not woken for it.
            if (at != c.ownBody_->GetPosition() || angle != c.ownBody_->GetAngle()) {
                c.ownBody_->SetTransform(at, angle);
                WakeAround(c);
            }
        }
    }
    c.syncedChange_ = change;
}

void PhysicsWorld2D::Rebuild(Collider2D& c, Rigidbody2D* rb, const Affine2D& frame,
                             const Affine2D& placement) {
    // The contacts that Detach ends here are expected back on the new fixtures, so the tracker is
    // told not to treat them as ordinary exits.
    tracker_.SetRebuilding(true);
    Detach(c);
    tracker_.SetRebuilding(false);
    b2Body* body = nullptr;
    if (rb != nullptr) {
        body = rb->body_;
        c.attached_ = rb;
        rb->attached_.push_back(&c);
        rb->massDirty_ = true;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(frame.t);
        // Without a rigidbody the frame is the collider's own pose, whose first column is (cos,
        // sin) of the angle: (0, 1) gives a quarter turn.
        def.angle = std::atan2(frame.c0.y, frame.c0.x);
        c.ownBody_ = world_->CreateBody(&def);
        body = c.ownBody_;
    }
    c.body_ = body;
    c.placement_ = placement;
    c.layer_ = c.gameObject().layer();
    c.shapeDirty_ = false;
    // BuildShapes calls this for each shape it makes. All the fixtures carry the same collider
    // pointer, so contacts and queries can meet one collider several times.
    c.BuildShapes(placement, [&](const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = c.density_;
        def.friction = c.material_.friction;
        def.restitution = c.material_.bounciness;
        def.isSensor = c.isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixtures_.push_back(body->CreateFixture(&def));
    });
    // Runs after the fixtures exist, because WakeAround needs their bounds. A static body cannot
    // wake its neighbours by moving, so they are woken explicitly.
    if (body->GetType() != b2_staticBody) {
        body->SetAwake(true);
    } else {
        WakeAround(c);
    }
}

void PhysicsWorld2D::WakeAround(const Collider2D& c) {
    if (c.fixtures_.empty()) {
        return;
    }
    // Box2D compares this box with its slightly enlarged boxes, so a body that is close but not
    // touching may be woken too. That costs a little work and changes no pose by itself.
    const b2AABB box = physics2d_detail::FixturesBounds(c.fixtures_);
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetBody()->GetType() == b2_dynamicBody) {
                fixture->GetBody()->SetAwake(true);
            }
            return true;
        }
    } waker;
    world_->QueryAABB(&waker, box);
}

// ---- joints -------------------------------------------------------------------------------------------

b2Body& PhysicsWorld2D::Ground() {
    // A default body is static, at the origin and unrotated, so world coordinates serve directly
    // as anchors on it. It is made once, on first need, and freed with the world.
    if (ground_ == nullptr) {
        b2BodyDef def;
        ground_ = world_->CreateBody(&def);
    }
    return *ground_;
}

void PhysicsWorld2D::DestroyJoint(Joint2D& j) {
    NoteEdit();
    if (j.joint_ != nullptr) {
        world_->DestroyJoint(j.joint_);
        // Box2D does not notify the destruction listener about a joint destroyed directly, so the
        // pointer is cleared here.
        j.joint_ = nullptr;
    }
}

void PhysicsWorld2D::TryCreateJoint(Joint2D& j) {
    Rigidbody2D* self = nullptr;
    // Takes the first rigidbody on the joint's own object that has a body in this world. With
    // none, joint_ stays null and the next sync tries again.
    for (Rigidbody2D* rb : j.gameObject().GetComponents<Rigidbody2D>()) {
        if (rb->world_ == this && rb->body_ != nullptr) {
            self = rb;
            break;
        }
    }
    if (self == nullptr) {
        return;
    }
    Rigidbody2D* connected = j.connectedBody_.Get();
    // hasConnectedBody_ tells a joint meant for the world from one whose connected body is
    // missing. Without it, the second kind would be pinned to the ground.
    if (j.hasConnectedBody_ &&
        (connected == nullptr || connected->world_ != this || connected->body_ == nullptr)) {
        return; // the connected body is gone or not created yet
    }
    const glm::vec2 worldAnchor = glm::vec2(j.transform().TransformPoint(glm::vec3(j.anchor_, 0.0f)));
    // Chooses the connected anchor so that both anchors coincide at creation. With an unrotated,
    // unscaled connected body at (5, 0) and a world anchor at (3, 0), it becomes (-2, 0), which
    // maps back to (3, 0) below.
    if (j.autoConfigureConnectedAnchor_) {
        j.connectedAnchor_ =
            connected != nullptr
                ? glm::vec2(connected->transform().InverseTransformPoint(glm::vec3(worldAnchor, 0.0f)))
                : worldAnchor;
    }
    const glm::vec2 worldConnected =
        connected != nullptr
            ? glm::vec2(connected->transform().TransformPoint(glm::vec3(j.connectedAnchor_, 0.0f)))
            : j.connectedAnchor_;
    b2Body& other = connected != nullptr ? *connected->body_ : Ground();
    j.joint_ = j.CreateJoint(*world_, *self->body_, other, worldAnchor, worldConnected);
    if (j.joint_ != nullptr) {
        // Lets SayGoodbye find the component when Box2D destroys the joint along with a body.
        j.joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    }
}

// ---- sync ---------------------------------------------------------------------------------------------

void PhysicsWorld2D::NoteEdit() {
    ++EditCounter();
}

PhysicsWorld2D::SyncStamp PhysicsWorld2D::CurrentStamp() {
    // Equal stamps mean that no counter has moved, so no transform, layer, scene, object or
    // registration has changed. The counts are not kept per world, so activity in another scene
    // also causes a full walk.
    return {Transform::anyChangeCount(), GameObject::layerOrSceneChangeCount(), Object::DestroyedCount(),
            EditCounter()};
}

void PhysicsWorld2D::Migrate(Component& component) {
    Scene* target = component.gameObject().scene();
    if (auto* rb = dynamic_cast<Rigidbody2D*>(&component)) {
        // A copy, since Detach erases from attached_. Colliders that moved along are migrated on
        // their own; those left behind find another body at their next sync.
        const std::vector<Collider2D*> attached = rb->attached_;
        for (Collider2D* c : attached) {
            Detach(*c); // its contacts exit, delivered after this step
            c->shapeDirty_ = true;
        }
        if (rb->body_ != nullptr) {
            DestroyBodyOf(*rb);
        }
        RemoveFrom(bodies_, *rb);
        rb->world_ = nullptr;
        // A component that is not live, or has no scene, ends up in no world.
        if (target != nullptr && Live(*rb)) {
            auto& world = target->Extension<PhysicsWorld2D>();
            world.Add(*rb);
            // Creates the body at once, since the rigidbody now belongs to that world and has
            // none. A collider is only added and gets its fixtures when that world syncs.
            world.EnableBody(*rb);
        }
    } else if (auto* c = dynamic_cast<Collider2D*>(&component)) {
        tracker_.EndSuspendedPairsOf(*c);
        Detach(*c);
        RemoveFrom(colliders_, *c);
        c->world_ = nullptr;
        if (target != nullptr && Live(*c)) {
            target->Extension<PhysicsWorld2D>().Add(*c);
        }
    } else if (auto* j = dynamic_cast<Joint2D*>(&component)) {
        DestroyJoint(*j);
        RemoveFrom(joints_, *j);
        j->world_ = nullptr;
        if (target != nullptr && Live(*j)) {
            target->Extension<PhysicsWorld2D>().Add(*j);
        }
    }
}

void PhysicsWorld2D::RemoveDeadAndMoved() {
    // Destroyed components are torn down at the end of the frame; until then they must not take part in
    // the fixed steps left in this frame.
    std::vector<Component*> moved;
    for (Rigidbody2D* rb : bodies_) {
        if (rb->IsDestroyed()) {
            if (rb->body_ != nullptr && rb->body_->IsEnabled()) {
                // The body is switched off but kept, because the component stays registered until
                // Remove takes it out.
                rb->body_->SetEnabled(false);
            }
        } else if (rb->gameObject().scene() != &scene_) {
            // Only collected here: Migrate removes entries from the very lists these loops walk.
            moved.push_back(rb);
        }
    }
    for (Collider2D* c : colliders_) {
        if (c->IsDestroyed()) {
            if (c->body_ != nullptr) {
                tracker_.EndSuspendedPairsOf(*c);
                Detach(*c);
            }
        } else if (c->gameObject().scene() != &scene_) {
            moved.push_back(c);
        }
    }
    for (Joint2D* j : joints_) {
        if (j->IsDestroyed()) {
            DestroyJoint(*j);
        } else if (j->gameObject().scene() != &scene_) {
            moved.push_back(j);
        }
    }
    for (Component* m : moved) {
        Migrate(*m);
    }
}

void PhysicsWorld2D::Sync(bool forStep) {
    Physics2D::AdoptOrphans();
    // Nothing moved, changed, came or went since the last step's sync: every body and fixture is as that
    // sync left it (a resting pile costs no walk over its bodies). A sync for queries leaves no stamp, so
    // the next step's sync still looks for destroyed and moved components.
    if (forStep && syncedOnce_ && CurrentStamp() == synced_) {
        SyncJoints();
        return;
    }
    // A sync for queries skips this, so lists may then still hold destroyed or moved components.
    // The loops below therefore check liveness and scene themselves.
    if (forStep) {
        RemoveDeadAndMoved();
    }
    for (Rigidbody2D* rb : bodies_) {
        if (!Live(*rb) || rb->gameObject().scene() != &scene_) {
            continue;
        }
        if (rb->body_ == nullptr) {
            CreateBody(*rb);
        } else if (rb->transform().changeCount() != rb->syncedChange_) {
            Teleport(*rb);
        }
    }
    for (Collider2D* c : colliders_) {
        if (Live(*c) && c->gameObject().scene() == &scene_) {
            SyncCollider(*c);
        }
    }
    // Done once per body after all colliders have settled, so a body that gained or lost several
    // shapes is not recalculated for each.
    for (Rigidbody2D* rb : bodies_) {
        if (rb->massDirty_ && rb->body_ != nullptr) {
            rb->ApplyMass();
        }
    }
    SyncJoints();
    if (forStep) {
        // Taken at the end so that edits made by this sync are included. WriteBack changes
        // transforms later, so a world with moving bodies is walked again, while a resting one can
        // take the shortcut.
        synced_ = CurrentStamp();
        syncedOnce_ = true;
    }
}

void PhysicsWorld2D::SyncJoints() {
    // Joints whose bodies were not there yet are tried again on every sync.
    for (Joint2D* j : joints_) {
        if (j->joint_ == nullptr && Live(*j) && j->gameObject().scene() == &scene_) {
            TryCreateJoint(*j);
        }
    }
}

// ---- step ---------------------------------------------------------------------------------------------

void PhysicsWorld2D::ApplyMoves(float dt) {
    if (!movesPending_) {
        return;
    }
    movesPending_ = false;
    movesApplied_ = true;
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->movePosition_ && !rb->moveRotation_) {
            continue;
        }
        // A body that cannot move loses its request here, so an old target does not fire when it
        // becomes movable later.
        if (rb->body_ == nullptr || !Live(*rb) || rb->body_->GetType() == b2_staticBody) {
            rb->movePosition_.reset();
            rb->moveRotation_.reset();
            continue;
        }
        b2Body& body = *rb->body_;
        // The velocity needed to reach the target is not the body's real one; it is put back after
        // the step.
        rb->restoreVelocity_ = std::pair(ToGlm(body.GetLinearVelocity()), body.GetAngularVelocity());
        if (rb->movePosition_) {
            // The velocity that covers the distance in one step: from x = 1 to x = 1.5 with dt =
            // 0.02 it is 25 units per second. The body goes through the solver and so can still
            // meet contacts on the way. dt must not be zero.
            body.SetLinearVelocity(ToB2((*rb->movePosition_ - ToGlm(body.GetPosition())) / dt));
        }
        if (rb->moveRotation_) {
            body.SetAngularVelocity((*rb->moveRotation_ - body.GetAngle()) / dt);
        }
        body.SetAwake(true);
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
    }
}

void PhysicsWorld2D::RestoreMoveVelocities() {
    if (!movesApplied_) {
        return;
    }
    movesApplied_ = false;
    for (Rigidbody2D* rb : bodies_) {
        if (rb->restoreVelocity_ && rb->body_ != nullptr) {
            rb->body_->SetLinearVelocity(ToB2(rb->restoreVelocity_->first));
            rb->body_->SetAngularVelocity(rb->restoreVelocity_->second);
        }
        // Cleared even when the body is gone, so a stale velocity cannot reach a later body.
        rb->restoreVelocity_.reset();
    }
}

void PhysicsWorld2D::WriteBack() {
    // Box2D moves only bodies that are awake during the step: those awake when it began (some fall asleep
    // in it) and those it woke (awake now). The first are the bodies awake after the last step, or woken
    // since (those cannot fall asleep in one step, so they are awake now). A body asleep before and after
    // has the pose its transform shows: a resting pile costs no pose reads. Writing a body twice is harmless.
    const auto write = [this](b2Body* b) {
        // Ground and the static bodies made for lone colliders carry no rigidbody, so the pointer
        // may be null.
        if (auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
            rb != nullptr && rb->body_ == b) {
            WriteBack(*rb);
        }
    };
    for (b2Body* b : movers_) {
        if (!b->IsAwake()) {
            write(b); // fell asleep in this step
        }
    }
    movers_.clear();
    for (b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->IsAwake() && b->GetType() != b2_staticBody) {
            write(b);
            movers_.push_back(b);
        }
    }
}

void PhysicsWorld2D::DestroyBodyOf(Rigidbody2D& rb) {
    // movers_ holds raw pointers from the last step, and the next WriteBack reads them, so a
    // destroyed body must leave the list first.
    std::erase(movers_, rb.body_);
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
}

void PhysicsWorld2D::WriteBack(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (body == nullptr || body->GetType() == b2_staticBody || !body->IsEnabled() || !Live(rb)) {
        return;
    }
    const b2Vec2 p = body->GetPosition();
    const float angle = body->GetAngle();
    // Exact comparison is intended: the recorded values were copied from the body or given to it,
    // so any difference is a real move.
    if (p.x == rb.writtenPosition_.x && p.y == rb.writtenPosition_.y && angle == rb.writtenAngle_) {
        return; // at rest: the transform already shows this pose
    }
    // The half-angle rotation about z straight from Box2D's cosine and sine: (1 + c, 0, 0, s) normalised.
    const b2Rot& r = body->GetTransform().q;
    // For a quarter turn c = 0 and s = 1, so w = 1, n = 1.414 and the quaternion is (0.707, 0, 0,
    // 0.707). At a half turn c = -1 and s = 0 make n zero; the fallback is that half turn written
    // directly.
    const float w = 1.0f + r.c, n = std::sqrt(w * w + r.s * r.s);
    const glm::quat aboutZ =
        n > 1e-6f ? glm::quat(w / n, 0.0f, 0.0f, r.s / n) : glm::quat(0.0f, 0.0f, 0.0f, 1.0f);
    Transform& tr = rb.transform();
    // Depth and tilt come from the last sync, since the simulation knows neither. The order of the
    // product undoes the split made in CreateBody and Teleport.
    tr.SetPositionAndRotation({p.x, p.y, rb.writtenZ_}, aboutZ * rb.tilt_);
    rb.writtenPosition_ = {p.x, p.y};
    rb.writtenAngle_ = angle;
    // Without this the next Sync would take the body's own motion for a move by code and teleport
    // it.
    rb.syncedChange_ = tr.changeCount();
    // The move also touched the attached colliders' transforms, but not their placement on the body.
    for (Collider2D* c : rb.attached_) {
        c->syncedChange_ = c->transform().changeCount();
    }
}

void PhysicsWorld2D::Step(float dt) {
    // Syncing first lets the step start from the poses code has set.
    Sync(true);
    ApplyMoves(dt);
    tracker_.BeginStep();
    world_->Step(dt, Physics2D::velocityIterations(), Physics2D::positionIterations());
    tracker_.EndStep();
    // Velocities and poses are settled before Deliver, so callbacks see the finished step. They
    // also run outside world_->Step, during which Box2D is locked against creating or destroying
    // bodies and fixtures.
    RestoreMoveVelocities();
    WriteBack();
    tracker_.Deliver();
}

// ---- queries ------------------------------------------------------------------------------------------

namespace {
struct Filter {
    const Scene* scene;
    std::uint32_t layerMask;
    bool triggers;
    bool Accept(const Collider2D* c) const {
        // The scene test matters because a sync for queries does not migrate: fixtures of an
        // object now in another scene may still be here. Layers are bits, so layer 2 tests the
        // value 4 and must lie in 0 to 31.
        return c != nullptr && Live(*c) && c->gameObject().scene() == scene &&
               (layerMask & (1u << static_cast<unsigned>(c->gameObject().layer()))) != 0 &&
               (triggers || !c->isTrigger());
    }
};

void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    // One collider can own several fixtures that all match, but it is reported once. The search is
    // linear, which suits short result lists.
    if (std::find(out.begin(), out.end(), c) == out.end()) {
        out.push_back(c);
    }
}
} // namespace

void PhysicsWorld2D::QueryPoint(const glm::vec2& point, std::uint32_t layerMask, bool triggers,
                                std::vector<Collider2D*>& out) {
    // Results are appended to out in the order Box2D finds them, so one list can gather several
    // worlds and ordering is left to the caller.
    struct Callback final : b2QueryCallback {
        Filter filter;
        b2Vec2 point;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = ColliderOf(fixture);
            if (filter.Accept(c) && fixture->TestPoint(point)) {
                AddUnique(*out, c);
            }
            return true;
        }
    } cb;
    cb.filter = {&scene_, layerMask, triggers};
    cb.point = ToB2(point);
    cb.out = &out;
    b2AABB box;
    // The tiny box only gathers candidates from the broad phase; TestPoint makes the exact
    // decision.
    box.lowerBound = cb.point - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = cb.point + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&cb, box);
}

void PhysicsWorld2D::QueryCircle(const glm::vec2& center, float radius, std::uint32_t layerMask,
                                 bool triggers, std::vector<Collider2D*>& out) {
    struct Callback final : b2QueryCallback {
        Filter filter;
        b2CircleShape circle;
        b2Transform at;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = ColliderOf(fixture);
            if (!filter.Accept(c)) {
                return true;
            }
            const b2Shape* shape = fixture->GetShape();
            // A chain shape has one child per edge and each must be tested; one overlap is enough
            // to report the collider.
            for (int32 i = 0; i < shape->GetChildCount(); ++i) {
                if (b2TestOverlap(&circle, 0, shape, i, at, fixture->GetBody()->GetTransform())) {
                    AddUnique(*out, c);
                    break;
                }
            }
            return true;
        }
    } cb;
    cb.filter = {&scene_, layerMask, triggers};
    cb.circle.m_radius = std::max(radius, 0.0f);
    // The circle shape keeps its centre at its local origin, so this transform alone puts it in
    // place.
    cb.at.Set(ToB2(center), 0.0f);
    cb.out = &out;
    b2AABB box;
    box.lowerBound = ToB2(center - glm::vec2(radius));
    box.upperBound = ToB2(center + glm::vec2(radius));
    world_->QueryAABB(&cb, box);
}

void PhysicsWorld2D::QueryRay(const glm::vec2& origin, const glm::vec2& end, std::uint32_t layerMask,
                              bool triggers, bool nearestOnly, std::vector<RaycastHit2D>& out) {
    struct Callback final : b2RayCastCallback {
        Filter filter;
        bool nearestOnly;
        float length;
        std::vector<RaycastHit2D>* out;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = ColliderOf(fixture);
            if (!filter.Accept(c)) {
                // Box2D reads -1 as ignoring this fixture, so the ray goes on at its current
                // length.
                return -1.0f; // pass through this fixture
            }
            RaycastHit2D hit{c,
                             c->attachedRigidbody(),
                             &c->transform(),
                             ToGlm(point),
                             ToGlm(normal),
                             fraction * length,
                             fraction};
            if (nearestOnly) {
                // Box2D reports fixtures in no particular order. As each accepted hit shortens the
                // ray, a later report is nearer and may simply replace the one held.
                out->assign(1, hit);
                return fraction; // clip the ray: only nearer hits may follow
            }
            // A collider with several fixtures can be hit more than once; its nearest hit is kept.
            // The list is not sorted by distance here.
            auto same = std::find_if(out->begin(), out->end(),
                                     [c](const RaycastHit2D& h) { return h.collider == c; });
            if (same == out->end()) {
                out->push_back(hit);
            } else if (fraction < same->fraction) {
                *same = hit;
            }
            // Keeps the full length, so colliders behind this one are found as well.
            return 1.0f;
        }
    } cb;
    cb.filter = {&scene_, layerMask, triggers};
    cb.nearestOnly = nearestOnly;
    cb.length = glm::length(end - origin);
    cb.out = &out;
    // origin and end must differ, because Box2D normalises the direction between them.
    world_->RayCast(&cb, ToB2(origin), ToB2(end));
}

} // namespace engine
