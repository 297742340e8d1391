#pragma once
// PhysicsWorld2D: the Box2D world of one scene (a scene extension) and the registry of the scene's
// rigidbodies, colliders and joints.
//
// Sections of PhysicsWorld2D.cpp: construction · registry · bodies · colliders · joints · sync · step ·
// queries.
//
// One fixed step: sync (destroyed components leave, objects moved to another scene migrate, transforms
// moved by code teleport their bodies, changed colliders rebuild) → MovePosition velocities → b2World::Step
// → pose write-back to the transforms → contact and trigger callbacks. Nothing calls game code while Box2D
// runs; components change Box2D only outside Step.
#include "engine/core/Scene.h"
#include "engine/physics2d/ContactTracker2D.h"
#include "engine/physics2d/RaycastHit2D.h"

#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider2D;
class Component;
class Joint2D;
class Rigidbody2D;
struct Affine2D;

class PhysicsWorld2D final : public SceneExtension {
public:
    explicit PhysicsWorld2D(Scene& scene);
    ~PhysicsWorld2D() override;

    Scene& scene() const { return scene_; }
    /// One fixed step of dt seconds, callbacks included.
    void Step(float dt);
    /// Applies transform moves and collider changes made by code (the part of the sync queries need).
    void SyncTransforms() { Sync(false); }
    void SetGravity(const glm::vec2& gravity);
    /// Re-runs the layer filter on every fixture (after the collision matrix changed).
    void Refilter();

    /// Registration, called by the components (enable) and their destructors.
    void Add(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Add(Joint2D& joint);
    void Remove(Rigidbody2D& body);
    void Remove(Collider2D& collider);
    void Remove(Joint2D& joint);
    /// Creates or re-enables the body of an enabled rigidbody.
    void EnableBody(Rigidbody2D& body);
    /// Takes a body out of the simulation (disabled component or simulated off); ends its contacts.
    void DisableBody(Rigidbody2D& body, bool deliver);
    /// Removes a collider's fixtures (disabled or destroyed); its contacts exit, delivered when asked.
    void RemoveFixtures(Collider2D& collider, bool deliver);
    /// Destroys a joint's Box2D joint; it is made again at the next sync if the joint is still enabled.
    void DestroyJoint(Joint2D& joint);
    /// Changes a body's type; contacts that survive the change continue without a new enter.
    void ChangeBodyType(Rigidbody2D& body);

    /// Colliders containing the point, filtered by layer mask and the trigger switch.
    void QueryPoint(const glm::vec2& point, std::uint32_t layerMask, bool triggers,
                    std::vector<Collider2D*>& out);
    /// Colliders overlapping the circle.
    void QueryCircle(const glm::vec2& center, float radius, std::uint32_t layerMask, bool triggers,
                     std::vector<Collider2D*>& out);
    /// Ray hits from origin to end, one per collider (its nearest), or only the nearest one.
    void QueryRay(const glm::vec2& origin, const glm::vec2& end, std::uint32_t layerMask, bool triggers,
                  bool nearestOnly, std::vector<RaycastHit2D>& out);

    /// Components call it when they change what the next sync must apply (enabled or disabled, a shape or
    /// a trigger flag changed, a body registered or taken out): a world whose last step sync found everything
    /// in place skips its sync while nothing moved, changed or went since.
    static void NoteEdit();
    /// A rigidbody asked for a MovePosition or MoveRotation: the next step applies the moves.
    void NoteMove() { movesPending_ = true; }

    ContactTracker2D& contacts() { return tracker_; }
    b2World& box2d() { return *world_; }
    std::size_t rigidbodyCount() const { return bodies_.size(); }
    std::size_t colliderCount() const { return colliders_.size(); }

private:
    class DestructionListener final : public b2DestructionListener {
    public:
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture* fixture) override;
    };

    /// What a sync depends on, as counters: transforms moved, layers or scenes changed, objects destroyed,
    /// physics components edited. Equal stamps: nothing the sync would apply has happened in between.
    struct SyncStamp {
        std::uint64_t transforms = 0;
        std::uint64_t layersOrScenes = 0;
        std::uint64_t destroyed = 0;
        std::uint64_t edits = 0;
        bool operator==(const SyncStamp&) const = default;
    };
    static SyncStamp CurrentStamp();

    void Sync(bool forStep);
    void RemoveDeadAndMoved();
    void SyncJoints();
    void Migrate(Component& component);
    void CreateBody(Rigidbody2D& body);
    void Teleport(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void Rebuild(Collider2D& collider, Rigidbody2D* body, const Affine2D& frame, const Affine2D& placement);
    /// Destroys the fixtures (and the own static body); unlinks the collider from its rigidbody.
    void Detach(Collider2D& collider);
    /// Destroys a rigidbody's Box2D body (and forgets it as a mover).
    void DestroyBodyOf(Rigidbody2D& body);
    void TryCreateJoint(Joint2D& joint);
    void ApplyMoves(float dt);
    void RestoreMoveVelocities();
    void WriteBack();
    void WriteBack(Rigidbody2D& body);
    /// Wakes the dynamic bodies overlapping a static collider, which Box2D does not do when a static body
    /// moves or changes shape.
    void WakeAround(const Collider2D& collider);
    Rigidbody2D* FindRigidbodyFor(const Collider2D& collider) const;
    b2Body& Ground();
    void MarkCollidersDirtyBelow(Rigidbody2D& body);
    template <class T> static void AddTo(std::vector<T*>& list, T& item) {
        item.worldIndex_ = list.size();
        list.push_back(&item);
    }
    /// Swap-removes in O(1); the registries are unordered sets with a stable order between changes.
    template <class T> static void RemoveFrom(std::vector<T*>& list, T& item) {
        const std::size_t i = item.worldIndex_;
        if (i < list.size() && list[i] == &item) {
            list[i] = list.back();
            list[i]->worldIndex_ = i;
            list.pop_back();
        }
        item.worldIndex_ = SIZE_MAX;
    }

    Scene& scene_;
    ContactTracker2D tracker_; // declared before world_: the world may call it until it is gone
    DestructionListener destruction_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr; // static body at the origin for joints without a connected body
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    SyncStamp synced_;        // the stamp at the end of the last step's full sync
    bool syncedOnce_ = false; // synced_ holds a stamp
    // The bodies awake after the last step: with those awake now, every body a step can have moved (one
    // woken between steps stays awake for longer than a step). A body leaves it when it is destroyed.
    std::vector<b2Body*> movers_;
    bool movesPending_ = false; // some rigidbody has a MovePosition or MoveRotation for the next step
    bool movesApplied_ = false; // the step runs with move velocities, to be restored after it
};

} // namespace engine
