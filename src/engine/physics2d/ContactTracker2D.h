#pragma once
// ContactTracker2D: turns Box2D's contact listener calls into the engine's enter / stay / exit callbacks.
//
// Box2D reports begin and end per fixture contact, inside b2World::Step; game code must not run there. The
// tracker folds them into one pair per two colliders (a chain or a cut polygon has many fixture contacts),
// queues an event when a pair starts or stops touching, queues a stay for every pair that touched before
// the step and still does, and delivers the queue after the step. Callbacks may create, move, disable and
// destroy colliders: a delivery that starts another only queues, and the outer loop drains the queue.
//
// Stays go out on every step while a pair touches, but only for pairs where some object has a component that
// may take them (the physics components and Transform take none, so piles of plain bodies cost no
// deliveries), and for collisions only while one of the two bodies is awake: Box2D does not update the
// contact of two bodies that sleep (a static body never wakes), so a sleeping pair's contact cannot have
// changed and a resting pile costs no stays. Code that needs to look at such a pair again wakes one of its
// bodies (the whole touching pile wakes with it). Trigger overlaps keep their stays while asleep: a body
// resting in a zone is still in it, and time spent there counts.
//
// A collider being rebuilt (new size, scale, trigger flag or body) loses and regains its fixture contacts;
// those pairs are suspended rather than ended, and only exit if the next step does not find them again.
//
// Invariant: every event and pair names colliders whose memory is alive: a collider ends its pairs when its
// fixtures go (disable, destroy, leaving the world) and events never outlive the fixed step that made them.
#include "engine/physics2d/Collision2D.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider2D;

class ContactTracker2D final : public b2ContactListener, public b2ContactFilter {
public:
    /// Box2D: the layer collision matrix decides which fixtures may touch.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    /// Box2D: a fixture contact started touching (inside Step, or at once when a fixture is created).
    void BeginContact(b2Contact* contact) override;
    /// Box2D: a fixture contact stopped touching or was destroyed with its fixture or body.
    void EndContact(b2Contact* contact) override;

    /// While set, pairs that stop touching are suspended instead of ending (a collider is being rebuilt).
    void SetRebuilding(bool rebuilding) { rebuilding_ = rebuilding; }
    /// Call before b2World::Step.
    void BeginStep() { ++step_; }
    /// Call after b2World::Step: suspended pairs that were not found again exit; lasting pairs get a stay.
    void EndStep();
    /// A collider leaves for good: its suspended pairs exit. (Touching pairs end through EndContact as its
    /// fixtures are destroyed.)
    void EndSuspendedPairsOf(const Collider2D& collider);
    /// Drops every pair and queued event naming the collider without delivering anything (its memory goes).
    void Forget(const Collider2D& collider);
    /// Delivers the queued events. Called while a delivery runs, it returns at once and the running
    /// delivery picks the new events up.
    void Deliver();

    /// True while the two colliders touch (a suspended pair counts as touching).
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    /// True while the collider touches any collider on one of the mask's layers.
    bool IsTouchingLayers(const Collider2D& collider, std::uint32_t layerMask) const;
    /// Number of collider pairs touching now (suspended ones included).
    std::size_t pairCount() const { return pairs_.size(); }

private:
    enum class EKind { Enter, Stay, Exit };
    struct Pair {
        std::uint64_t key = 0;
        Collider2D* a = nullptr; // the collider with the lower serial
        Collider2D* b = nullptr;
        int touching = 0;       // fixture contacts of the pair now touching
        bool trigger = false;   // either side is a sensor
        bool suspended = false; // touching fell to 0 during a rebuild; decided after the next step
        long beganStep = 0;
        std::vector<b2Contact*> contacts; // the touching fixture contacts (valid until their EndContact)
    };
    struct Event {
        EKind kind;
        bool trigger;
        std::uint64_t key;
        Collider2D* a;
        Collider2D* b;
        glm::vec2 velocityA;
        glm::vec2 velocityB;
        std::uint32_t firstPoint; // into the point pool; normals point from a towards b
        std::uint32_t pointCount;
        std::uint64_t pairEdits; // pairEdits_ when the event was queued
    };

    static std::uint64_t Key(const Collider2D& a, const Collider2D& b);
    /// True when one of the pair's bodies is awake (static bodies never are).
    static bool Awake(const Pair& pair);
    void Queue(EKind kind, const Pair& pair, const std::vector<b2Contact*>& contacts);
    void DeliverEvent(const Event& e, const std::vector<ContactPoint2D>& points);
    void Send(const Event& e, const std::vector<ContactPoint2D>& points, bool toA);

    Pair* Find(std::uint64_t key);
    const Pair* Find(std::uint64_t key) const;
    Pair& Insert(Pair pair);
    /// Swap-removes the pair at index (the last pair moves there).
    void EraseAt(std::size_t index);
    std::size_t IndexOf(const Pair& pair) const { return static_cast<std::size_t>(&pair - pairs_.data()); }
    /// True when some component on the collider's object (or its body's object) overrides a stay callback
    /// (Component::receivesContactStays2D): only then is a stay gathered, so piles of bodies whose scripts
    /// hear enters and exits alone cost no stays.
    /// Cached per collider for the current step (no component can come or go while a step is summed up).
    bool Listens(Collider2D& collider) const;

    std::vector<Pair> pairs_; // in a stable order (creation, then swap-removal), so stays are reproducible
    std::unordered_map<std::uint64_t, std::uint32_t> index_; // key -> position in pairs_
    std::vector<decltype(index_)::node_type> spareNodes_;    // nodes of ended pairs, for new ones
    std::vector<std::vector<b2Contact*>> spareContacts_;     // contact lists of ended pairs, emptied
    std::vector<Event> pending_;
    std::vector<ContactPoint2D> pendingPoints_;
    std::vector<Event> delivering_;
    std::vector<ContactPoint2D> deliveringPoints_;
    Collision2D scratch_;
    long step_ = 0;
    std::uint64_t pairEdits_ = 0; // counts every contact a pair lost and every pair erased
    bool rebuilding_ = false;
    bool inDelivery_ = false;
};

} // namespace engine
