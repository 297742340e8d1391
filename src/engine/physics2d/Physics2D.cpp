/*
 * Drives the physics worlds of all loaded scenes and answers queries across them, with one set of
 * settings shared by all. Install hooks Simulate into the fixed step, which first adopts the
 * components queued by AddOrphan and then steps each world that exists. Queries bring the worlds
 * up to date with moves made by code, collect hits from each of them, and only then sort or
 * compare, so the nearest hit can come from any scene.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
struct Settings {
    glm::vec2 gravity{0.0f, -9.81f};
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    int velocityIterations = 8;
    int positionIterations = 3;
    std::array<std::uint32_t, 32> collisionMasks{};
    // A set bit means the two layers collide, so by default every layer collides with every other
    // and with itself.
    Settings() { collisionMasks.fill(0xFFFFFFFFu); }
};
// A local static is built on first use, so code that runs during static initialisation can already
// read the settings.
Settings& Physics2DStatics() {
    static Settings settings;
    return settings;
}
// Holds ids rather than pointers: a component may be destroyed while it waits, and its id can
// still be looked up.
std::vector<ObjectId>& Orphans() {
    static std::vector<ObjectId> orphans;
    return orphans;
}

// Rays longer than this are cut: Box2D needs a finite segment, and no level is this big.
constexpr float MAX_RAY_LENGTH = 1.0e5f;

/// Every loaded scene's world, brought up to date with moves made by code.
std::vector<PhysicsWorld2D*> SyncedWorlds() {
    // Must come before the worlds are collected, since adopting orphans in it may create a world
    // that the loop below has to find.
    Physics2D::SyncTransforms();
    std::vector<PhysicsWorld2D*> worlds;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (auto* world = scene->FindExtension<PhysicsWorld2D>()) {
            worlds.push_back(world);
        }
    }
    return worlds;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}
} // namespace

void Physics2D::Install() {
    // The step length is read on each tick, not captured here, so a later change of the fixed step
    // takes effect.
    PlayerLoop::AddSystem(EPlayerLoopPhase::FixedStep, "Physics2D", [] { Simulate(Time::fixedDeltaTime()); });
    ResetRegistry::Add("Physics2D", [] { ResetSettings(); });
}

void Physics2D::Simulate(float dt) {
    AdoptOrphans(); // may create the world of a scene that has no other physics yet
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (auto* world = scene->FindExtension<PhysicsWorld2D>()) {
            world->Step(dt);
        }
    }
}

void Physics2D::SyncTransforms() {
    AdoptOrphans();
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (auto* world = scene->FindExtension<PhysicsWorld2D>()) {
            world->SyncTransforms();
        }
    }
}

PhysicsWorld2D* Physics2D::FindWorld(const Scene& scene) {
    return scene.FindExtension<PhysicsWorld2D>();
}

glm::vec2 Physics2D::gravity() {
    return Physics2DStatics().gravity;
}

void Physics2D::SetGravity(const glm::vec2& gravity) {
    Physics2DStatics().gravity = gravity;
    // Pushes the value to worlds that already exist. FindExtension creates nothing, so a scene
    // without physics stays without a world.
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (auto* world = scene->FindExtension<PhysicsWorld2D>()) {
            world->SetGravity(gravity);
        }
    }
}

bool Physics2D::queriesHitTriggers() {
    return Physics2DStatics().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
    Physics2DStatics().queriesHitTriggers = hit;
}
bool Physics2D::queriesStartInColliders() {
    return Physics2DStatics().queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool hit) {
    Physics2DStatics().queriesStartInColliders = hit;
}
int Physics2D::velocityIterations() {
    return Physics2DStatics().velocityIterations;
}
int Physics2D::positionIterations() {
    return Physics2DStatics().positionIterations;
}
void Physics2D::SetIterations(int velocity, int position) {
    // At least one iteration of each kind is kept, as with none the solver would do no work: (0,
    // -2) is stored as 1 and 1.
    Physics2DStatics().velocityIterations = std::max(velocity, 1);
    Physics2DStatics().positionIterations = std::max(position, 1);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        return;
    }
    auto& masks = Physics2DStatics().collisionMasks;
    const auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
    // Both rows change together to keep the matrix symmetric. Ignoring layers 3 and 5 clears bit 5
    // of mask 3 and bit 3 of mask 5; when both layers are the same, the two lines touch the same
    // bit.
    if (ignore) {
        masks[a] &= ~(1u << b);
        masks[b] &= ~(1u << a);
    } else {
        masks[a] |= 1u << b;
        masks[b] |= 1u << a;
    }
    // Changing the masks does not by itself revisit pairs that were filtered under the old ones,
    // so each world is asked to filter again.
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (auto* world = scene->FindExtension<PhysicsWorld2D>()) {
            world->Refilter();
        }
    }
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        return false;
    }
    // One row is enough because the matrix is symmetric. A layer outside 0 to 31 has left above as
    // not ignored, which agrees with the full mask GetLayerCollisionMask gives for it.
    return (GetLayerCollisionMask(layerA) & (1u << static_cast<unsigned>(layerB))) == 0;
}

std::uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    return ValidLayer(layer) ? Physics2DStatics().collisionMasks[static_cast<std::size_t>(layer)]
                             : 0xFFFFFFFFu;
}

void Physics2D::ResetSettings() {
    // Has to be worked out before the assignment below, which fills the masks again and would hide
    // the change.
    const bool matrixChanged =
        std::any_of(Physics2DStatics().collisionMasks.begin(), Physics2DStatics().collisionMasks.end(),
                    [](std::uint32_t m) { return m != ~0u; });
    Physics2DStatics() = Settings();
    // The assignment reset only the stored value; this carries the default gravity to the live
    // worlds.
    SetGravity(Physics2DStatics().gravity);
    if (matrixChanged) {
        // Bit 0 of mask 0 is already set after the reset, so the call leaves the matrix as it is.
        IgnoreLayerCollision(0, 0, false); // refilters every world
    }
}

// ---- orphans and serials ------------------------------------------------------------------------------

void Physics2D::AddOrphan(const Component& component) {
    if (!component.IsDestroyed()) {
        Orphans().push_back(component.GetInstanceId());
    }
}

void Physics2D::AdoptOrphans() {
    if (Orphans().empty()) {
        return;
    }
    std::vector<ObjectId> orphans;
    // Taking the whole list first leaves an empty one behind, so a component queued while the loop
    // runs waits for the next call instead of growing the vector being walked.
    orphans.swap(Orphans());
    for (ObjectId id : orphans) {
        auto* c = dynamic_cast<Component*>(Object::Resolve(id));
        // One that is disabled now registers again when it is next enabled.
        if (c == nullptr || !c->isActiveAndEnabled() || c->gameObject().scene() == nullptr) {
            continue;
        }
        // Unlike FindExtension elsewhere, this creates the scene's world when it has none yet.
        auto& world = c->gameObject().scene()->Extension<PhysicsWorld2D>();
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c)) {
            world.Add(*rb);
            world.EnableBody(*rb);
        } else if (auto* collider = dynamic_cast<Collider2D*>(c)) {
            world.Add(*collider);
        } else if (auto* joint = dynamic_cast<Joint2D*>(c)) {
            world.Add(*joint);
        }
    }
}

std::uint32_t Physics2D::NextSerial() {
    // The first call returns 1. The counter is shared by all scenes and ResetSettings leaves it
    // alone, so later calls keep counting up.
    static std::uint32_t serial = 0;
    return ++serial;
}

// ---- queries ------------------------------------------------------------------------------------------

void Physics2D::SortFrontToBack(std::vector<Collider2D*>& colliders) {
    // Each depth is read once and kept beside its pointer, so the comparisons need not ask the
    // transform again. With (z 0, serial 3), (z 0, serial 7) and (z -1, serial 5), the order
    // becomes serials 5, 7, 3.
    std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    for (Collider2D* c : colliders) {
        keyed.emplace_back(c->transform().position().z, c);
    }
    // The 2D cameras look along +z: lower z is nearer. At equal z the later collider is drawn on top.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->serial_ > b.second->serial_;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        colliders[i] = keyed[i].second;
    }
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, std::uint32_t layerMask) {
    std::vector<Collider2D*> out;
    for (PhysicsWorld2D* world : SyncedWorlds()) {
        world->QueryPoint(point, layerMask, Physics2DStatics().queriesHitTriggers, out);
    }
    // Sorted after all worlds have added their colliders, so the order holds across scenes and not
    // just within each one.
    SortFrontToBack(out);
    return out;
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, std::uint32_t layerMask) {
    const auto all = OverlapPointAll(point, layerMask);
    // The list is sorted front to back, so its first entry is the topmost collider; with nothing
    // at the point the result is null.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const glm::vec2& center, float radius,
                                                     std::uint32_t layerMask) {
    std::vector<Collider2D*> out;
    for (PhysicsWorld2D* world : SyncedWorlds()) {
        world->QueryCircle(center, radius, layerMask, Physics2DStatics().queriesHitTriggers, out);
    }
    SortFrontToBack(out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(const glm::vec2& center, float radius, std::uint32_t layerMask) {
    const auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::TopmostColliderAt(const glm::vec2& worldPoint, std::uint32_t layerMask) {
    return OverlapPoint(worldPoint, layerMask);
}

namespace {
RaycastHit2D InsideHit(Collider2D* c, const glm::vec2& origin, const glm::vec2& dir) {
    // The hit lies at the ray's origin and faces back along the ray, with nothing travelled yet.
    return {c, c->attachedRigidbody(), &c->transform(), origin, -dir, 0.0f, 0.0f};
}
} // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance, std::uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    const float length = std::min(distance, MAX_RAY_LENGTH);
    const float dirLength = glm::length(direction);
    // Written as "not greater than zero" so that NaN counts as zero length too, as do negative
    // distances. This also keeps the division below from dividing by zero.
    const bool zeroLength = !(length > 0.0f) || !(dirLength > 0.0f);
    const glm::vec2 dir = zeroLength ? glm::vec2(0.0f) : direction / dirLength;
    const auto worlds = SyncedWorlds();
    // A ray without length can only be a point test, so it looks at the origin even when
    // queriesStartInColliders is off.
    if (zeroLength || Physics2DStatics().queriesStartInColliders) {
        std::vector<Collider2D*> inside;
        for (PhysicsWorld2D* world : worlds) {
            world->QueryPoint(origin, layerMask, Physics2DStatics().queriesHitTriggers, inside);
        }
        SortFrontToBack(inside);
        for (Collider2D* c : inside) {
            // These go in before anything found along the ray, so colliders around the origin lead
            // the result, topmost first.
            hits.push_back(InsideHit(c, origin, dir));
        }
    }
    if (zeroLength) {
        return hits;
    }
    std::vector<RaycastHit2D> along;
    for (PhysicsWorld2D* world : worlds) {
        world->QueryRay(origin, origin + dir * length, layerMask, Physics2DStatics().queriesHitTriggers,
                        false, along);
    }
    // Fractions from different worlds compare directly because each world gets the same segment.
    // The stable sort keeps equal fractions in the order they were found.
    std::stable_sort(along.begin(), along.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    for (const RaycastHit2D& hit : along) {
        // Each collider is listed once, by its earliest entry: one hit at fractions 0.2 and 0.6
        // keeps 0.2, and one that holds the origin keeps its inside hit.
        const bool already = std::any_of(hits.begin(), hits.end(),
                                         [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
        if (!already) {
            hits.push_back(hit);
        }
    }
    return hits;
}

RaycastHit2D Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                std::uint32_t layerMask) {
    const float length = std::min(distance, MAX_RAY_LENGTH);
    const float dirLength = glm::length(direction);
    const bool zeroLength = !(length > 0.0f) || !(dirLength > 0.0f);
    const glm::vec2 dir = zeroLength ? glm::vec2(0.0f) : direction / dirLength;
    if (zeroLength || Physics2DStatics().queriesStartInColliders) {
        // A collider around the origin wins at once, since nothing along the ray can be nearer;
        // the ray is then not cast at all.
        if (Collider2D* c = OverlapPoint(origin, layerMask)) {
            return InsideHit(c, origin, dir);
        }
    }
    if (zeroLength) {
        return {};
    }
    RaycastHit2D best;
    for (PhysicsWorld2D* world : SyncedWorlds()) {
        std::vector<RaycastHit2D> hit;
        world->QueryRay(origin, origin + dir * length, layerMask, Physics2DStatics().queriesHitTriggers, true,
                        hit);
        // The first hit found replaces the empty best, and later ones must be strictly nearer:
        // fractions 0.5, 0.3 and 0.3 from three worlds leave the second world's hit.
        if (!hit.empty() && (!best || hit.front().fraction < best.fraction)) {
            best = hit.front();
        }
    }
    return best;
}

} // namespace engine
