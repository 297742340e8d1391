#pragma once
// Physics3D: the 3D physics settings and queries of the whole game.
//
// Each scene has its own Bullet world (PhysicsWorld3D, a scene extension created when the scene's first
// rigidbody or collider is enabled). Install() hooks the worlds into the player loop: once per fixed step,
// after FixedUpdate, every loaded world syncs, steps, writes poses back and then delivers the step's contact
// and trigger callbacks. Queries look at every loaded scene's world and see moves made by code at once.
//
// Layers collide by a symmetric matrix, set by index or by the layer names of the Layers table.
#include "engine/physics3d/RaycastHit3D.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
class Component;
class PhysicsWorld3D;
class Scene;

class Physics3D {
public:
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    /// Every layer except "Ignore Raycast" (layer 2): the default mask of the queries.
    static constexpr std::uint32_t DEFAULT_RAYCAST_LAYERS = ~(1u << 2);

    /// Installs the fixed-step system that steps the worlds and the settings' reset. Idempotent.
    static void Install();
    /// Steps every loaded scene's world once by dt.
    static void Simulate(float dt);
    /// Brings every world up to date with moves and changes made by code since the last step.
    static void SyncTransforms();
    /// The world of a scene if one was created, else nullptr.
    static PhysicsWorld3D* FindWorld(const Scene& scene);

    static glm::vec3 gravity();
    /// Sets the gravity of every world, present and future. Default (0, -9.81, 0).
    static void SetGravity(const glm::vec3& gravity);
    /// True (default): queries report trigger colliders too.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// Makes colliders on the two layers pass through each other (or collide again with ignore = false).
    /// Out-of-range layers change nothing.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// The same by layer name; an unknown name changes nothing and returns false.
    static bool IgnoreLayerCollision(std::string_view layerA, std::string_view layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// The layers colliders on `layer` collide with, one bit per layer (0 for an out-of-range layer).
    static std::uint32_t GetLayerCollisionMask(int layer);
    /// Restores the defaults: gravity, the trigger switch, every layer colliding with every layer.
    static void ResetSettings();

    /// The nearest collider along the ray within maxDistance.
    static RaycastHit3D Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                float maxDistance = INFINITY,
                                std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Every collider along the ray, nearest first, one hit per collider.
    static std::vector<RaycastHit3D> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance = INFINITY,
                                                std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Colliders overlapping the sphere, in a stable order (creation of the colliders).
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                std::uint32_t layerMask = ALL_LAYERS);
    /// Colliders overlapping the box given by its centre, half extents and rotation.
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                             std::uint32_t layerMask = ALL_LAYERS);

private:
    friend class PhysicsWorld3D;
    friend class Collider;
    static std::uint32_t NextSerial();
    /// Components whose world went while they live on in another scene: they join that scene's world at
    /// the next step or query.
    static void AddOrphan(const Component& component);
    static void AdoptOrphans();
    /// The worlds alive now, in creation order (a world lives while its scene is loaded).
    static std::vector<PhysicsWorld3D*>& LiveWorlds();
};

} // namespace engine
