#pragma once
// Physics2D: the 2D physics settings and queries of the whole game.
//
// Each scene has its own Box2D world (PhysicsWorld2D, a scene extension created when the scene's first
// rigidbody, collider or joint is enabled). Install() hooks the worlds into the player loop: once per fixed
// step, after FixedUpdate, every loaded world syncs moved transforms, steps, writes poses back and then
// delivers the step's contact and trigger callbacks. Queries look at every loaded scene's world and see
// transforms moved by code at once (they sync first).
#include "engine/physics2d/RaycastHit2D.h"

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class Component;
class PhysicsWorld2D;
class Scene;

class Physics2D {
public:
    /// Every layer.
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    /// Every layer except "Ignore Raycast" (layer 2): the default mask of the queries.
    static constexpr std::uint32_t DEFAULT_RAYCAST_LAYERS = ~(1u << 2);

    /// Installs the fixed-step system that steps the worlds. Idempotent; a world also installs it when
    /// created.
    static void Install();
    /// Steps every loaded scene's world once by dt (what the fixed-step system does each fixed step).
    static void Simulate(float dt);
    /// Brings every world up to date with transforms and collider changes made by code since the last step.
    static void SyncTransforms();
    /// The world of a scene if one was created, else nullptr.
    static PhysicsWorld2D* FindWorld(const Scene& scene);

    static glm::vec2 gravity();
    /// Sets the gravity of every world, present and future. Default (0, -9.81).
    static void SetGravity(const glm::vec2& gravity);
    /// True (default): queries report trigger colliders too.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// True (default): a ray that starts inside a collider hits it at its origin.
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool hit);
    /// Solver iterations per step (defaults 8 and 3).
    static int velocityIterations();
    static int positionIterations();
    static void SetIterations(int velocity, int position);

    /// Makes colliders on the two layers pass through each other (or collide again with ignore = false).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// The layers colliders on `layer` collide with, one bit per layer.
    static std::uint32_t GetLayerCollisionMask(int layer);
    /// Restores the defaults: gravity, query switches, iterations, every layer colliding with every layer.
    static void ResetSettings();

    /// The first collider containing the point, in the order of OverlapPointAll; nullptr when none.
    static Collider2D* OverlapPoint(const glm::vec2& point, std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Every collider containing the point, nearest the camera first: lower z first, and at equal z the
    /// collider created later first (it is drawn over the earlier one).
    static std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point,
                                                    std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// The first collider overlapping the circle, in the order of OverlapCircleAll; nullptr when none.
    static Collider2D* OverlapCircle(const glm::vec2& center, float radius,
                                     std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Every collider overlapping the circle, ordered like OverlapPointAll.
    static std::vector<Collider2D*> OverlapCircleAll(const glm::vec2& center, float radius,
                                                     std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// The nearest collider along the ray. A zero-length ray (zero direction or distance) reports the
    /// collider at its origin like OverlapPoint; so does any ray starting inside a collider while
    /// queriesStartInColliders is on.
    static RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                float distance = INFINITY, std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Every collider along the ray, nearest first, one hit per collider.
    static std::vector<RaycastHit2D> RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance = INFINITY,
                                                std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// The collider a pointer at this world point is over: the first of OverlapPointAll. This is the query
    /// behind the EventSystem's 2D raycaster.
    static Collider2D* TopmostColliderAt(const glm::vec2& worldPoint,
                                         std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);

private:
    friend class PhysicsWorld2D;
    /// A component whose world was destroyed while it lived on (its object had moved to another scene);
    /// it joins its new scene's world at the next sync.
    static void AddOrphan(const Component& component);
    static void AdoptOrphans();
    static std::uint32_t NextSerial();
    static void SortFrontToBack(std::vector<Collider2D*>& colliders);
};

} // namespace engine
