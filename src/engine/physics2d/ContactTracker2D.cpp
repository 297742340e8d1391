#include "engine/physics2d/ContactTracker2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/ChainCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

using physics2d_detail::ToGlm;

namespace {
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// A collider may receive callbacks only while it is in the simulation.
bool Usable(const Collider2D& c) {
    return !c.IsDestroyed() && c.isActiveAndEnabled();
}

} // namespace

ContactTracker2D::Pair* ContactTracker2D::Find(std::uint64_t key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

const ContactTracker2D::Pair* ContactTracker2D::Find(std::uint64_t key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

ContactTracker2D::Pair& ContactTracker2D::Insert(Pair pair) {
    const auto at = static_cast<std::uint32_t>(pairs_.size());
    if (spareNodes_.empty()) {
        index_[pair.key] = at;
    } else {
        auto node = std::move(spareNodes_.back());
        spareNodes_.pop_back();
        node.key() = pair.key;
        node.mapped() = at;
        index_.insert(std::move(node));
    }
    pairs_.push_back(std::move(pair));
    return pairs_.back();
}

void ContactTracker2D::EraseAt(std::size_t index) {
    ++pairEdits_;
    // The map's node and the contact list keep their memory for the next pair: a pile whose contacts come
    // and go allocates nothing once it has been this big.
    if (auto node = index_.extract(pairs_[index].key)) {
        spareNodes_.push_back(std::move(node));
    }
    pairs_[index].contacts.clear();
    spareContacts_.push_back(std::move(pairs_[index].contacts));
    if (index + 1 != pairs_.size()) {
        pairs_[index] = std::move(pairs_.back());
        index_[pairs_[index].key] = static_cast<std::uint32_t>(index);
    }
    pairs_.pop_back();
}

const std::vector<Component*>& ContactTracker2D::StayReceivers(Collider2D& collider) const {
    const std::uint64_t adds = GameObject::componentAddCount(), destroyed = Object::DestroyedCount();
    if (collider.receiversAdds_ == adds && collider.receiversDestroyed_ == destroyed &&
        collider.receiversBody_ == collider.attached_) {
        return collider.stayReceivers_;
    }
    collider.receiversAdds_ = adds;
    collider.receiversDestroyed_ = destroyed;
    collider.receiversBody_ = collider.attached_;
    // Only components that override a stay callback hear stays: gathering a stay's points for the others
    // (renderers, bodies, scripts that listen to enters alone) would be work for nobody.
    std::vector<Component*>& out = collider.stayReceivers_;
    out.clear();
    const auto gather = [&out](const GameObject& object) {
        for (const auto& c : object.components()) {
            if (c->receivesContactStays2D()) {
                out.push_back(c.get());
            }
        }
    };
    gather(collider.gameObject());
    if (collider.attached_ != nullptr && &collider.attached_->gameObject() != &collider.gameObject()) {
        gather(collider.attached_->gameObject()); // a child collider also reports to its body's object
    }
    return out;
}

glm::vec2 ContactTracker2D::VelocityOf(const Collider2D& c) {
    return c.body_ != nullptr ? ToGlm(c.body_->GetLinearVelocity()) : glm::vec2(0.0f);
}

bool ContactTracker2D::Awake(const Pair& pair) {
    const auto awake = [](const Collider2D& c) { return c.body_ != nullptr && c.body_->IsAwake(); };
    return awake(*pair.a) || awake(*pair.b);
}

std::uint64_t ContactTracker2D::Key(const Collider2D& a, const Collider2D& b) {
    const std::uint64_t lo = std::min(a.serial_, b.serial_);
    const std::uint64_t hi = std::max(a.serial_, b.serial_);
    return (lo << 32) | hi;
}

bool ContactTracker2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr) {
        return true;
    }
    return (Physics2D::GetLayerCollisionMask(a->layer_) & (1u << static_cast<unsigned>(b->layer_))) != 0;
}

void ContactTracker2D::Queue(EKind kind, const Pair& pair, const std::vector<b2Contact*>& contacts) {
    Event e{kind,
            pair.trigger,
            Key(*pair.a, *pair.b),
            pair.a,
            pair.b,
            {},
            {},
            static_cast<std::uint32_t>(pendingPoints_.size()),
            0,
            pairEdits_};
    e.velocityA = VelocityOf(*pair.a);
    e.velocityB = VelocityOf(*pair.b);
    if (!pair.trigger) {
        e.pointCount = GatherPoints(pair, contacts, pendingPoints_);
    }
    pending_.push_back(e);
}

std::uint32_t ContactTracker2D::GatherPoints(const Pair& pair, const std::vector<b2Contact*>& contacts,
                                             std::vector<ContactPoint2D>& out) {
    std::uint32_t count = 0;
    for (b2Contact* contact : contacts) {
        const b2Manifold* manifold = contact->GetManifold();
        if (manifold->pointCount == 0) {
            continue;
        }
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        // Box2D's normal points from fixture A to fixture B; store it from pair.a towards pair.b.
        const float sign = ColliderOf(contact->GetFixtureA()) == pair.a ? 1.0f : -1.0f;
        for (int32 i = 0; i < manifold->pointCount; ++i) {
            out.push_back({ToGlm(world.points[i]), ToGlm(world.normal) * sign, world.separations[i],
                           manifold->points[i].normalImpulse});
            ++count;
        }
    }
    return count;
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (ca == nullptr || cb == nullptr || ca == cb) {
        return;
    }
    const std::uint64_t key = Key(*ca, *cb);
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Pair* found = Find(key);
    if (found != nullptr && found->touching == 0 && found->trigger != trigger) {
        // A rebuild turned a collision into a trigger overlap (or back): the old kind ends here.
        Queue(EKind::Exit, *found, {});
        EraseAt(IndexOf(*found));
        found = nullptr;
    }
    if (found == nullptr) {
        Pair pair;
        pair.key = key;
        pair.a = ca->serial_ < cb->serial_ ? ca : cb;
        pair.b = pair.a == ca ? cb : ca;
        pair.trigger = trigger;
        pair.beganStep = step_;
        pair.touching = 1;
        if (!spareContacts_.empty()) {
            pair.contacts = std::move(spareContacts_.back());
            spareContacts_.pop_back();
        }
        pair.contacts.push_back(contact);
        const Pair& added = Insert(std::move(pair));
        Queue(EKind::Enter, added, added.contacts);
        return;
    }
    ++found->touching;
    found->suspended = false;
    found->contacts.push_back(contact);
}

void ContactTracker2D::EndContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (ca == nullptr || cb == nullptr || ca == cb) {
        return;
    }
    const std::uint64_t key = Key(*ca, *cb);
    if (currentStay_ != nullptr && currentStay_->key == key) {
        GatherStayPoints(); // a stay's callback ends its pair: its points are read while they exist
    }
    Pair* pair = Find(key);
    if (pair == nullptr) {
        return;
    }
    std::erase(pair->contacts, contact);
    ++pairEdits_;
    if (--pair->touching > 0) {
        return;
    }
    pair->touching = 0;
    if (rebuilding_) {
        pair->suspended = true;
        return;
    }
    Queue(EKind::Exit, *pair, {});
    EraseAt(IndexOf(*pair));
}

void ContactTracker2D::EndStep() {
    for (std::size_t i = 0; i < pairs_.size();) {
        Pair& pair = pairs_[i];
        if (pair.touching == 0) {
            Queue(EKind::Exit, pair, {}); // suspended by a rebuild and not found again
            EraseAt(i);
            continue; // the last pair moved here
        }
        if (pair.beganStep < step_ && (pair.trigger || Awake(pair)) &&
            (!StayReceivers(*pair.a).empty() || !StayReceivers(*pair.b).empty())) {
            pendingStays_.push_back({pair.key, static_cast<std::uint32_t>(i), pairEdits_, VelocityOf(*pair.a),
                                     VelocityOf(*pair.b)});
        }
        ++i;
    }
}

void ContactTracker2D::EndSuspendedPairsOf(const Collider2D& collider) {
    for (std::size_t i = 0; i < pairs_.size();) {
        const Pair& pair = pairs_[i];
        if ((pair.a == &collider || pair.b == &collider) && pair.touching == 0) {
            Queue(EKind::Exit, pair, {});
            EraseAt(i);
        } else {
            ++i;
        }
    }
}

void ContactTracker2D::Forget(const Collider2D& collider) {
    for (std::size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].a == &collider || pairs_[i].b == &collider) {
            EraseAt(i);
        } else {
            ++i;
        }
    }
    std::erase_if(pending_, [&](const Event& e) { return e.a == &collider || e.b == &collider; });
    for (Event& e : delivering_) {
        if (e.a == &collider || e.b == &collider) {
            e.a = e.b = nullptr; // the running delivery skips it
        }
    }
}

void ContactTracker2D::Deliver() {
    if (inDelivery_) {
        return;
    }
    inDelivery_ = true;
    // Enters and exits first, then the stays (a pair that began or ended in the step gets no stay in it).
    while (!pending_.empty() || !pendingStays_.empty()) {
        delivering_.clear();
        deliveringPoints_.clear();
        delivering_.swap(pending_);
        deliveringPoints_.swap(pendingPoints_);
        for (std::size_t i = 0; i < delivering_.size(); ++i) {
            const Event e = delivering_[i];
            if (e.a != nullptr) {
                DeliverEvent(e, deliveringPoints_);
            }
        }
        delivering_.clear();
        deliveringStays_.clear();
        deliveringStays_.swap(pendingStays_);
        for (const Stay& stay : deliveringStays_) {
            DeliverStay(stay);
        }
        deliveringStays_.clear();
    }
    inDelivery_ = false;
}

const ContactTracker2D::Pair* ContactTracker2D::PairOf(const Stay& stay) const {
    // While no pair has lost a contact since the stay was queued, the pair is still where it was.
    return stay.pairEdits == pairEdits_ ? &pairs_[stay.index] : Find(stay.key);
}

void ContactTracker2D::DeliverStay(const Stay& stay) {
    // A pair that an earlier callback ended (or a collider it switched off) gets no late stay.
    const Pair* pair = PairOf(stay);
    if (pair == nullptr || pair->touching == 0 || !Usable(*pair->a) || !Usable(*pair->b)) {
        return;
    }
    Collider2D& a = *pair->a;
    Collider2D& b = *pair->b;
    const bool trigger = pair->trigger;
    currentStay_ = &stay;
    stayGathered_ = false;
    // The first side's callbacks may end the pair; the second side still hears this stay.
    SendStay(stay, a, b, trigger, true);
    SendStay(stay, b, a, trigger, false);
    currentStay_ = nullptr;
}

void ContactTracker2D::GatherStayPoints() {
    if (currentStay_ == nullptr || stayGathered_) {
        return;
    }
    stayGathered_ = true;
    stayPoints_.clear();
    const Stay& stay = *currentStay_;
    if (const Pair* pair = PairOf(stay)) {
        GatherPoints(*pair, pair->contacts, stayPoints_);
    }
}

void ContactTracker2D::FillStayPoints(const Collision2D& collision) {
    GatherStayPoints();
    // Stored normals point from a towards b; the receiver wants them pointing from the other side to itself.
    const float sign = collision.firstSide_ ? -1.0f : 1.0f;
    collision.contacts_.clear();
    for (ContactPoint2D p : stayPoints_) {
        p.normal *= sign;
        collision.contacts_.push_back(p);
    }
}

void ContactTracker2D::DeliverEvent(const Event& e, const std::vector<ContactPoint2D>& points) {
    if (e.kind != EKind::Exit) {
        // A pair that an earlier callback ended (or a collider it switched off) gets no late enter.
        // An enter is queued for a touching pair: while no pair has lost a contact since, it still touches
        // and needs no look-up.
        if (e.pairEdits != pairEdits_) {
            const Pair* pair = Find(e.key);
            if (pair == nullptr || pair->touching == 0) {
                return;
            }
        }
        if (!Usable(*e.a) || !Usable(*e.b)) {
            return;
        }
    }
    Send(e, points, true);
    Send(e, points, false);
}

Collision2D& ContactTracker2D::CollisionFor(Collider2D& self, Collider2D& other, glm::vec2 relativeVelocity) {
    Collision2D& collision = scratch_;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attached_;
    collision.otherRigidbody = self.attached_;
    collision.gameObject = &other.gameObject();
    collision.transform = &other.transform();
    collision.relativeVelocity = relativeVelocity;
    collision.contacts_.clear();
    collision.pendingFrom_ = nullptr;
    return collision;
}

void ContactTracker2D::Send(const Event& e, const std::vector<ContactPoint2D>& points, bool toA) {
    Collider2D* self = toA ? e.a : e.b;
    Collider2D* other = toA ? e.b : e.a;
    GameObject* receivers[2] = {&self->gameObject(), nullptr};
    if (self->attached_ != nullptr && &self->attached_->gameObject() != receivers[0]) {
        receivers[1] = &self->attached_->gameObject(); // a child collider also reports to its body's object
    }
    const bool enter = e.kind == EKind::Enter;
    if (e.trigger) {
        for (GameObject* receiver : receivers) {
            if (receiver == nullptr) {
                continue;
            }
            if (enter) {
                ObjectLifecycle::SendToComponents(*receiver, "OnTriggerEnter2D",
                                                  [other](Component& c) { c.OnTriggerEnter2D(*other); });
            } else {
                ObjectLifecycle::SendToComponents(*receiver, "OnTriggerExit2D",
                                                  [other](Component& c) { c.OnTriggerExit2D(*other); });
            }
        }
        return;
    }
    Collision2D& collision =
        CollisionFor(*self, *other, toA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB);
    // Stored normals point from a towards b; the receiver wants them pointing from the other side to itself.
    const float sign = toA ? -1.0f : 1.0f;
    for (std::uint32_t i = 0; i < e.pointCount; ++i) {
        ContactPoint2D p = points[e.firstPoint + i];
        p.normal *= sign;
        collision.contacts_.push_back(p);
    }
    for (GameObject* receiver : receivers) {
        if (receiver == nullptr) {
            continue;
        }
        if (enter) {
            ObjectLifecycle::SendToComponents(*receiver, "OnCollisionEnter2D", [&collision](Component& c) {
                c.OnCollisionEnter2D(collision);
            });
        } else {
            ObjectLifecycle::SendToComponents(*receiver, "OnCollisionExit2D",
                                              [&collision](Component& c) { c.OnCollisionExit2D(collision); });
        }
    }
}

void ContactTracker2D::SendStay(const Stay& stay, Collider2D& self, Collider2D& other, bool trigger,
                                bool toA) {
    const std::vector<Component*>& receivers = StayReceivers(self);
    if (receivers.empty()) {
        return;
    }
    Collision2D* collision = nullptr;
    if (!trigger) {
        collision = &CollisionFor(self, other,
                                  toA ? stay.velocityB - stay.velocityA : stay.velocityA - stay.velocityB);
        collision->pendingFrom_ = this;
        collision->firstSide_ = toA;
    }
    // The list was gathered before this step's callbacks; one may since have destroyed or deactivated any.
    for (Component* c : receivers) {
        if (!ObjectLifecycle::Hears(*c)) {
            continue;
        }
        if (collision != nullptr) {
            ObjectLifecycle::SafeCall(*c, "OnCollisionStay2D", [&] { c->OnCollisionStay2D(*collision); });
        } else {
            ObjectLifecycle::SafeCall(*c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(other); });
        }
    }
    if (collision != nullptr) {
        collision->pendingFrom_ = nullptr;
    }
}

bool ContactTracker2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return Find(Key(a, b)) != nullptr;
}

bool ContactTracker2D::IsTouchingLayers(const Collider2D& collider, std::uint32_t layerMask) const {
    for (const Pair& pair : pairs_) {
        const Collider2D* other = pair.a == &collider ? pair.b : (pair.b == &collider ? pair.a : nullptr);
        if (other != nullptr &&
            (layerMask & (1u << static_cast<unsigned>(other->gameObject().layer()))) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace engine
