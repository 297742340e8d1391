/*
 * Keeps the game-wide physics settings (gravity, the trigger switch, the layer matrix) and passes
 * work on to the Bullet world of each scene. Stepping follows the list that worlds join and leave
 * by themselves, while queries and setting changes walk the loaded scenes. A query first syncs
 * transforms, then asks the worlds in turn and merges their answers into one order. Components
 * that lost their world wait by instance id in an orphan list, which is emptied before a step or a
 * sync.
 */
#include "engine/physics3d/Physics3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics3d/BulletConvert.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>

namespace engine {

using physics3d_detail::ToBt;

namespace {
struct Settings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    // Entry i has bit j set when layers i and j collide. Both halves of the matrix are kept equal,
    // because the pair filter reads just one of them.
    std::array<std::uint32_t, 32> collisionMasks{};
    // The braces above zero the masks, which would let nothing collide, so the default is filled
    // in here.
    Settings() { collisionMasks.fill(ALL); }
    static constexpr std::uint32_t ALL = 0xFFFFFFFFu;
};
Settings& Physics3DStatics() {
    static Settings settings;
    return settings;
}

// Rays longer than this are cut: Bullet needs a finite segment, and no room is this big.
constexpr float MAX_RAY_LENGTH = 1.0e5f;

// Layers are used as array index and as shift count; outside 0 to 31 a 32-bit shift would be
// undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

/// The worlds of the loaded scenes (at most two, no heap: queries run every frame).
class WorldList {
public:
    PhysicsWorld3D* const* begin() const { return worlds_.data(); }
    PhysicsWorld3D* const* end() const { return worlds_.data() + count_; }
    void Add(PhysicsWorld3D* world) { worlds_[count_++] = world; }

private:
    std::array<PhysicsWorld3D*, 2> worlds_{};
    std::size_t count_ = 0;
};

// Looks worlds up without creating them: a scene that has no physics yet adds nothing to the list.
WorldList Worlds() {
    WorldList worlds;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (auto* world = scene->FindExtension<PhysicsWorld3D>()) {
            worlds.Add(world);
        }
    }
    return worlds;
}

/// Every loaded scene's world, brought up to date with moves made by code.
WorldList SyncedWorlds() {
    // Must come before the list is made: adopting orphans can create a world, and that world has
    // to be searched too.
    Physics3D::SyncTransforms();
    return Worlds();
}

// Needs serials[i] to belong to colliders[i]. Sorting by serial gives the order of first
// registration instead of memory addresses: colliders A, B with serials 7, 3 come out as B, A.
void SortBySerialOrder(std::vector<Collider*>& colliders, const std::vector<std::uint32_t>& serials) {
    std::vector<std::pair<std::uint32_t, Collider*>> keyed;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        keyed.emplace_back(serials[i], colliders[i]);
    }
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        colliders[i] = keyed[i].second;
    }
}

std::vector<Collider*> OverlapWith(btCollisionShape& shape, const btTransform& pose, std::uint32_t layerMask);
} // namespace

// Every world's constructor calls this, so physics runs without a start-up call. The step length
// is read when the system runs, so a later change of it counts.
void Physics3D::Install() {
    PlayerLoop::AddSystem(EPlayerLoopPhase::FixedStep, "Physics3D", [] { Simulate(Time::fixedDeltaTime()); });
    ResetRegistry::Add("Physics3D", [] { ResetSettings(); });
}

std::vector<PhysicsWorld3D*>& Physics3D::LiveWorlds() {
    static std::vector<PhysicsWorld3D*> worlds;
    return worlds;
}

void Physics3D::Simulate(float dt) {
    AdoptOrphans(); // may create the world of a scene that had no physics yet
    if (LiveWorlds().size() == 1) {
        LiveWorlds().front()->Step(dt); // the usual case: nothing steps after it, so no list to keep
        return;
    }
    // A step's callbacks may load or unload a scene: each world is looked up again before it steps.
    static std::vector<PhysicsWorld3D*> stepping;
    // A copy, since a callback that creates or destroys a world changes the live list during the
    // loop. A world created meanwhile is not in the copy and waits for the next step.
    stepping = LiveWorlds();
    for (PhysicsWorld3D* world : stepping) {
        const auto& live = LiveWorlds();
        if (std::find(live.begin(), live.end(), world) != live.end()) {
            world->Step(dt);
        }
    }
}

// Does less than a step: objects that changed scene are taken out of the simulation here, but move
// to the other scene's world only in MoveOut.
void Physics3D::SyncTransforms() {
    AdoptOrphans();
    for (PhysicsWorld3D* world : Worlds()) {
        world->Sync();
        // Queries read the broadphase: the bodies teleported by the sync get their bounds now (static
        // colliders got theirs when they were placed).
        world->bullet().updateAabbs();
    }
}

PhysicsWorld3D* Physics3D::FindWorld(const Scene& scene) {
    return scene.FindExtension<PhysicsWorld3D>();
}

glm::vec3 Physics3D::gravity() {
    return Physics3DStatics().gravity;
}

void Physics3D::SetGravity(const glm::vec3& gravity) {
    // Stored for worlds built later, whose constructor reads it; the loop below tells those that
    // exist.
    Physics3DStatics().gravity = gravity;
    for (PhysicsWorld3D* world : Worlds()) {
        world->SetGravity(gravity);
    }
}

bool Physics3D::queriesHitTriggers() {
    return Physics3DStatics().queriesHitTriggers;
}

void Physics3D::SetQueriesHitTriggers(bool hit) {
    Physics3DStatics().queriesHitTriggers = hit;
}

void Physics3D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        return;
    }
    auto& masks = Physics3DStatics().collisionMasks;
    const auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
    // Both halves change together. Ignoring layers 8 and 10 clears bit 10 of mask 8 and bit 8 of
    // mask 10; with the same layer twice both lines touch the same bit.
    if (ignore) {
        masks[a] &= ~(1u << b);
        masks[b] &= ~(1u << a);
    } else {
        masks[a] |= 1u << b;
        masks[b] |= 1u << a;
    }
    // Bullet asks the filter when a pair forms and then keeps the pair, so the objects must be
    // inserted again for the new matrix to count.
    for (PhysicsWorld3D* world : Worlds()) {
        world->Refilter();
    }
}

bool Physics3D::IgnoreLayerCollision(std::string_view layerA, std::string_view layerB, bool ignore) {
    const int a = Layers::NameToLayer(layerA), b = Layers::NameToLayer(layerB);
    // Checked here because the overload by index ignores a bad layer silently, and the caller is
    // to learn of an unknown name.
    if (a < 0 || b < 0) {
        return false;
    }
    IgnoreLayerCollision(a, b, ignore);
    return true;
}

bool Physics3D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // Without this test an out-of-range layer, whose mask is 0, would read as ignoring everything.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        return false;
    }
    return (GetLayerCollisionMask(layerA) & (1u << static_cast<unsigned>(layerB))) == 0;
}

std::uint32_t Physics3D::GetLayerCollisionMask(int layer) {
    return ValidLayer(layer) ? Physics3DStatics().collisionMasks[static_cast<std::size_t>(layer)] : 0u;
}

void Physics3D::ResetSettings() {
    const auto& masks = Physics3DStatics().collisionMasks;
    // Must be worked out before the assignment below: masks refers to the live settings and would
    // then show the defaults. It spares the reinsertion of all objects when the matrix was never
    // changed.
    const bool matrixChanged =
        std::any_of(masks.begin(), masks.end(), [](std::uint32_t m) { return m != ~0u; });
    Physics3DStatics() = Settings();
    SetGravity(Physics3DStatics().gravity);
    if (matrixChanged) {
        for (PhysicsWorld3D* world : Worlds()) {
            world->Refilter();
        }
    }
}

namespace {
// Ids instead of pointers, because a component may be destroyed while it waits.
std::vector<ObjectId>& Orphans3D() {
    static std::vector<ObjectId> orphans;
    return orphans;
}
} // namespace

void Physics3D::AddOrphan(const Component& component) {
    if (!component.IsDestroyed()) {
        Orphans3D().push_back(component.GetInstanceId());
    }
}

void Physics3D::AdoptOrphans() {
    if (Orphans3D().empty()) {
        return;
    }
    std::vector<ObjectId> orphans;
    // Taken out first, so an orphan added during the loop waits for the next call instead of
    // changing the vector being walked.
    orphans.swap(Orphans3D());
    for (ObjectId id : orphans) {
        auto* c = dynamic_cast<Component*>(Object::Resolve(id));
        // One that is disabled now registers again when it is next enabled.
        if (c == nullptr || !c->isActiveAndEnabled() || c->gameObject().scene() == nullptr) {
            continue;
        }
        auto& world = c->gameObject().scene()->Extension<PhysicsWorld3D>();
        if (auto* rb = dynamic_cast<Rigidbody*>(c)) {
            world.Add(*rb);
        } else if (auto* collider = dynamic_cast<Collider*>(c)) {
            world.Add(*collider);
        }
    }
}

std::uint32_t Physics3D::NextSerial() {
    static std::uint32_t serial = 0;
    // The first serial is 1, as 0 marks a collider that has none yet.
    return ++serial;
}

// ---- queries ------------------------------------------------------------------------------------------

std::vector<RaycastHit3D> Physics3D::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit3D> hits;
    const float length = std::min(maxDistance, MAX_RAY_LENGTH);
    const float dirLength = glm::length(direction);
    // The negated comparisons refuse NaN as well as zero and negative values.
    if (!(length > 0.0f) || !(dirLength > 0.0f) || !std::isfinite(dirLength)) {
        return hits;
    }
    // The direction need not be a unit vector: (0, 0, 2) with length 10 ends 10 units along z.
    const glm::vec3 end = origin + direction / dirLength * length;
    for (PhysicsWorld3D* world : SyncedWorlds()) {
        world->Ray(origin, end, layerMask, Physics3DStatics().queriesHitTriggers, false, hits);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit3D& a, const RaycastHit3D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit3D Physics3D::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                std::uint32_t layerMask) {
    const float length = std::min(maxDistance, MAX_RAY_LENGTH);
    const float dirLength = glm::length(direction);
    if (!(length > 0.0f) || !(dirLength > 0.0f) || !std::isfinite(dirLength)) {
        return {};
    }
    const glm::vec3 end = origin + direction / dirLength * length;
    RaycastHit3D best;
    static std::vector<RaycastHit3D> hit; // kept: a query a frame need not allocate (no query nests)
    for (PhysicsWorld3D* world : SyncedWorlds()) {
        hit.clear();
        world->Ray(origin, end, layerMask, Physics3DStatics().queriesHitTriggers, true, hit);
        // Strictly nearer, so on a tie the world asked first keeps its hit.
        if (!hit.empty() && (!best || hit.front().distance < best.distance)) {
            best = hit.front();
        }
    }
    return best;
}

namespace {
std::vector<Collider*> OverlapWith(btCollisionShape& shape, const btTransform& pose,
                                   std::uint32_t layerMask) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    probe.setUserIndex(-1); // passes every layer filter: the mask decides
    std::vector<Collider*> out;
    for (PhysicsWorld3D* world : SyncedWorlds()) {
        world->Overlap(probe, layerMask, Physics3D::queriesHitTriggers(), out);
    }
    // Sorted after all worlds have answered, so the order does not depend on how Bullet visited
    // the objects.
    std::vector<std::uint32_t> serials;
    for (Collider* c : out) {
        serials.push_back(c->serial());
    }
    SortBySerialOrder(out, serials);
    return out;
}
} // namespace

std::vector<Collider*> Physics3D::OverlapSphere(const glm::vec3& center, float radius,
                                                std::uint32_t layerMask) {
    // Refuses negative, infinite and NaN radii. Zero passes and becomes a tiny sphere, in effect a
    // point query.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        return {};
    }
    btSphereShape sphere(std::max(radius, 1e-6f));
    return OverlapWith(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask);
}

std::vector<Collider*> Physics3D::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& rotation, std::uint32_t layerMask) {
    const glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(1e-6f));
    // No component is negative here, so one infinite extent is enough to make the sum infinite.
    if (!std::isfinite(half.x + half.y + half.z)) {
        return {};
    }
    btBoxShape box(ToBt(half));
    // Keeps the margin within a fifth of the smallest half extent: 0.05 gives 0.01, while 1 keeps
    // 0.04.
    box.setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.2f));
    return OverlapWith(box, ToBt(center, glm::normalize(rotation)), layerMask);
}

} // namespace engine
