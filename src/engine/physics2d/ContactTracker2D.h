#pragma once
// ContactTracker2D: turns Box2D's contact listener calls into the engine's enter / stay / exit callbacks.
//
// Box2D reports begin and end per fixture contact, inside b2World::Step; game code must not run there. The
// tracker folds them into one pair per two colliders (a chain or a cut polygon has many fixture contacts),
// queues an event when a pair starts or stops touching, queues a stay for every pair that touched before
// the step and still does, and delivers the queue after the step: enters and exits, then stays. Callbacks
// may create, move, disable and destroy colliders: a delivery that starts another only queues, and the
// outer loop drains the queue.
//
// An enter's points are taken when Box2D reports it (before the solver acts on the impact). A stay's are
// read from its fixture contacts when a callback first asks (Collision2D::contacts), or just before a
// callback ends one of them: nothing moves a body between a step and its delivery, so they are the step's
// points, and a stay whose receivers never look at them costs no gathering.
//
// Stays go out on every step while a pair touches, but only for pairs where some object has a component that
// may take them (an override of a stay callback; the physics components and Transform have none, so piles
// of plain bodies cost no deliveries), each straight to those components, and for collisions only while one
// of the two bodies is awake: Box2D does not update the contact of two bodies that sleep (a static body
// never wakes), so a sleeping pair's contact cannot have changed and a resting pile costs no stays. Code
// that needs to look at such a pair again wakes one of its bodies (the whole touching pile wakes with it).
// Trigger overlaps keep their stays while asleep: a body resting in a zone is still in it, and time spent
// there counts.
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
class Component;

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
    enum class EKind { Enter, Exit }; // stays are queued apart, as Stay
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

    /// A stay, queued by EndStep: the pair it names is found again when it is delivered (at pairs_[index]
    /// while no pair has lost a contact since), and its points are read from the pair's contacts then
    /// (nothing moves a body between a step and its delivery: moves wait for the next step's sync).
    struct Stay {
        std::uint64_t key;
        std::uint32_t index;
        std::uint64_t pairEdits; // pairEdits_ when the stay was queued
        glm::vec2 velocityA;     // the bodies' velocities after the step
        glm::vec2 velocityB;
    };

    static std::uint64_t Key(const Collider2D& a, const Collider2D& b);
    /// True when one of the pair's bodies is awake (static bodies never are).
    static bool Awake(const Pair& pair);
    /// The linear velocity of the collider's body (zero without one).
    static glm::vec2 VelocityOf(const Collider2D& c);
    void Queue(EKind kind, const Pair& pair, const std::vector<b2Contact*>& contacts);
    /// Appends the world points of the contacts, normals from pair.a towards pair.b; returns how many.
    static std::uint32_t GatherPoints(const Pair& pair, const std::vector<b2Contact*>& contacts,
                                      std::vector<ContactPoint2D>& out);
    void DeliverEvent(const Event& e, const std::vector<ContactPoint2D>& points);
    void DeliverStay(const Stay& stay);
    /// The stay's pair, or nullptr once it has ended.
    const Pair* PairOf(const Stay& stay) const;
    /// Delivers an enter or an exit to one side (toA: the pair's first collider).
    void Send(const Event& e, const std::vector<ContactPoint2D>& points, bool toA);
    /// The collision as the side receiving it sees it (points not filled in).
    Collision2D& CollisionFor(Collider2D& self, Collider2D& other, glm::vec2 relativeVelocity);
    /// Gathers the points of the stay being delivered, once: on the first ask, or before one of its contacts
    /// ends (a callback that switches a collider off destroys them).
    void GatherStayPoints();
    /// Collision2D::contacts() of a stay: its side's share of the gathered points.
    void FillStayPoints(const Collision2D& collision);
    friend class Collision2D;

    Pair* Find(std::uint64_t key);
    const Pair* Find(std::uint64_t key) const;
    Pair& Insert(Pair pair);
    /// Swap-removes the pair at index (the last pair moves there).
    void EraseAt(std::size_t index);
    std::size_t IndexOf(const Pair& pair) const { return static_cast<std::size_t>(&pair - pairs_.data()); }
    /// The components on the collider's object (then on its body's object) that override a stay callback
    /// (Component::receivesContactStays2D): only pairs where one side has some gather a stay, so piles of
    /// bodies whose scripts hear enters and exits alone cost no stays, and a stay is handed to these alone.
    /// Cached per collider until a component is added or destroyed anywhere, or the collider moves to
    /// another body (a component's memory goes only after it is marked destroyed).
    const std::vector<Component*>& StayReceivers(Collider2D& collider) const;
    /// Hands a stay to the side's stay receivers (one direct, guarded call each).
    void SendStay(const Stay& stay, Collider2D& self, Collider2D& other, bool trigger, bool toA);

    std::vector<Pair> pairs_; // in a stable order (creation, then swap-removal), so stays are reproducible
    std::unordered_map<std::uint64_t, std::uint32_t> index_; // key -> position in pairs_
    std::vector<decltype(index_)::node_type> spareNodes_;    // nodes of ended pairs, for new ones
    std::vector<std::vector<b2Contact*>> spareContacts_;     // contact lists of ended pairs, emptied
    std::vector<Event> pending_;
    std::vector<ContactPoint2D> pendingPoints_;
    std::vector<Event> delivering_;
    std::vector<ContactPoint2D> deliveringPoints_;
    std::vector<Stay> pendingStays_;
    std::vector<Stay> deliveringStays_;
    // The stay being delivered: its pair, and its points (normals from the pair's first collider towards
    // the second) once gathered.
    const Stay* currentStay_ = nullptr;
    bool stayGathered_ = false;
    std::vector<ContactPoint2D> stayPoints_;
    Collision2D scratch_;
    long step_ = 0;
    std::uint64_t pairEdits_ = 0; // counts every contact a pair lost and every pair erased
    bool rebuilding_ = false;
    bool inDelivery_ = false;
};

} // namespace engine
