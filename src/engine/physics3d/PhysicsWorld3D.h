#pragma once
// PhysicsWorld3D: the Bullet world of one scene (a scene extension) and the registry of the scene's
// rigidbodies and colliders.
//
// Sections of PhysicsWorld3D.cpp: construction · registry · sync · step · contacts · queries.
//
// One fixed step: sync (colliders find their bodies, changed shapes rebuild, transforms moved by code or by
// a moving parent teleport their bodies, layer changes refilter) → moves, drag and pending forces → one
// Bullet step → angular speed caps → pose write-back to the transforms → the manifolds are read into
// collider pairs, diffed against the last step into enter / stay / exit and delivered. Nothing calls game
// code while Bullet runs.
#include "engine/core/Scene.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/RaycastHit3D.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btPersistentManifold;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld3D final : public SceneExtension {
public:
    explicit PhysicsWorld3D(Scene& scene);
    ~PhysicsWorld3D() override;

    Scene& scene() const { return scene_; }
    /// One fixed step of dt seconds, callbacks included.
    void Step(float dt);
    /// Applies transform moves, layer and collider changes made by code (what queries need first).
    void Sync();
    void SetGravity(const glm::vec3& gravity);
    /// Re-filters every object (after the collision matrix changed).
    void Refilter();

    /// Registration, called by the components (enable) and their destructors.
    void Add(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Rigidbody& body);
    void Remove(Collider& collider);
    /// Takes a disabled rigidbody's body out; its pairs exit, delivered when asked.
    void DisableBody(Rigidbody& body, bool deliver);
    /// Takes a disabled collider's shape out; its pairs exit, delivered when asked.
    void DisableCollider(Collider& collider, bool deliver);
    /// Marks the attachments of colliders to bodies for a fresh look at the next sync.
    void StructureChanged() { ++structure_; }
    /// A collider's shape, centre, trigger flag or material changed: the next sync looks at the colliders.
    void ColliderEdited() { ++edits_; }

    /// Colliders overlapping the probe object (a sphere or a box placed in the world), filtered by mask.
    void Overlap(btCollisionObject& probe, std::uint32_t layerMask, bool triggers,
                 std::vector<Collider*>& out);
    /// Ray hits from origin to end: the nearest only, or one per collider, nearest first.
    void Ray(const glm::vec3& origin, const glm::vec3& end, std::uint32_t layerMask, bool triggers,
             bool nearestOnly, std::vector<RaycastHit3D>& out);

    btDiscreteDynamicsWorld& bullet() { return *world_; }
    std::size_t rigidbodyCount() const { return bodies_.size(); }
    std::size_t colliderCount() const { return colliders_.size(); }
    /// Collider pairs touching after the last step.
    std::size_t pairCount() const { return pairs_.size(); }
    /// True while the two colliders touch (or overlap, for triggers).
    bool IsTouching(const Collider& a, const Collider& b) const;

private:
    enum class EKind { Enter, Stay, Exit };
    /// A collider pair touching after a step; a is the lower serial.
    struct Pair {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
    };
    /// One manifold point of this step, mapped to its collider pair.
    struct Hit {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        const btPersistentManifold* manifold;
        int point;
        bool flip;           // the manifold's body 0 carries b: its normal must turn round
        std::uint32_t order; // position in the dispatcher's walk
    };
    struct Event {
        EKind kind;
        bool trigger;
        std::uint64_t key;
        Collider* a;
        Collider* b;
        std::uint32_t firstPoint; // in points_ (normals from b towards a)
        std::uint32_t pointCount;
        glm::vec3 relativeVelocity; // b's velocity minus a's
    };

    static std::uint64_t Key(const Collider& a, const Collider& b);
    Rigidbody* FindRigidbodyFor(const Collider& collider) const;
    /// Hands bodies and colliders whose objects went to another scene over to that scene's world.
    void MoveOut();
    void RemoveDead();
    void Reattach();
    void SyncCollider(Collider& collider);
    void SyncColliders();
    void BuildBody(Rigidbody& body);
    void RebuildBodyShape(Rigidbody& body);
    void AddToWorld(Rigidbody& body);
    void RemoveFromWorld(Rigidbody& body);
    void AddToWorld(Collider& collider);
    void RemoveFromWorld(Collider& collider);
    void Detach(Collider& collider);
    void Teleport(Rigidbody& body);
    void PlaceOwnObject(Collider& collider);
    void PrepareStep(float dt);
    void FinishBody(Rigidbody& body);
    void WriteBack();
    void ReadContacts();
    void QueueEvent(EKind kind, const Pair& pair, const Hit* hits, std::size_t count);
    /// Queues exits for every pair naming the collider and forgets them.
    void EndPairsOf(const Collider& collider);
    /// Drops pairs and queued events naming the collider (its memory goes).
    void Forget(const Collider& collider);
    void Deliver();
    void Send(const Event& e, bool toA);
    Collider* ColliderAt(const btCollisionObject* object, int childIndex) const;
    bool Listens(Collider& collider) const;
    const Pair* FindPair(std::uint64_t key) const;
    template <class T> static void AddTo(std::vector<T*>& list, T& item) {
        item.worldIndex_ = list.size();
        list.push_back(&item);
    }
    /// Removes keeping the order: the registries' order is the order bodies enter Bullet, which keeps
    /// a run reproducible.
    template <class T> static void RemoveFrom(std::vector<T*>& list, T& item) {
        const std::size_t i = item.worldIndex_;
        if (i < list.size() && list[i] == &item) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            for (std::size_t k = i; k < list.size(); ++k) {
                list[k]->worldIndex_ = k;
            }
        }
        item.worldIndex_ = SIZE_MAX;
    }

    /// What the colliders follow, counted when the last step had written its poses back. While every
    /// count is unchanged, no collider can need a sync: the per-step walk over them is skipped. Moves
    /// count only for watched transforms (every collider's is), so a camera moving each frame does not
    /// cost a walk.
    struct SyncMark {
        std::uint64_t transforms = 0, layersAndScenes = 0, destroyed = 0, structure = 0, edits = 0;
        bool operator==(const SyncMark&) const = default;
    };
    SyncMark Mark() const;

    Scene& scene_;
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::uint64_t structure_ = 1;       // bumped when a body or collider comes, goes, enables or disables
    std::uint64_t syncedStructure_ = 0; // the structure the attachments were worked out for
    std::vector<Pair> pairs_;           // sorted by key: deliveries follow it, so runs are reproducible
    std::vector<Pair> nextPairs_;
    std::vector<Hit> hits_;
    std::vector<Event> pending_;
    std::vector<ContactPoint> pendingPoints_;
    std::vector<Event> delivering_;
    std::vector<ContactPoint> deliveringPoints_;
    Collision scratch_;
    std::uint64_t seenDestroyed_ = UINT64_MAX; // Object::DestroyedCount() at the last collider pass
    std::uint64_t edits_ = 0;
    SyncMark synced_;          // the mark after the last write-back
    bool syncedValid_ = false; // false until a step wrote back
    long step_ = 0;
    bool inDelivery_ = false;
};

} // namespace engine
