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

// Stays go to the components that override a stay callback; the others would do nothing with them, and a
// pile delivers thousands per second.
bool TakesStays(const Component& c) {
    return c.receivesContactStays2D();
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

bool ContactTracker2D::Listens(Collider2D& collider) const {
    if (collider.listensStep_ == step_) {
        return collider.listens_;
    }
    collider.listensStep_ = step_;
    // Only components that override a stay callback hear stays: gathering a stay's points for the others
    // (renderers, bodies, scripts that listen to enters alone) would be work for nobody.
    const auto listens = [](const GameObject& object) {
        for (const auto& c : object.components()) {
            if (c->receivesContactStays2D() && dynamic_cast<const Transform*>(c.get()) == nullptr) {
                return true;
            }
        }
        return false;
    };
    collider.listens_ =
        listens(collider.gameObject()) ||
        (collider.attached_ != nullptr && &collider.attached_->gameObject() != &collider.gameObject() &&
         listens(collider.attached_->gameObject()));
    return collider.listens_;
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
    e.velocityA = pair.a->body_ ? ToGlm(pair.a->body_->GetLinearVelocity()) : glm::vec2(0.0f);
    e.velocityB = pair.b->body_ ? ToGlm(pair.b->body_->GetLinearVelocity()) : glm::vec2(0.0f);
    if (!pair.trigger) {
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
                pendingPoints_.push_back({ToGlm(world.points[i]), ToGlm(world.normal) * sign,
                                          world.separations[i], manifold->points[i].normalImpulse});
                ++e.pointCount;
            }
        }
    }
    pending_.push_back(e);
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
    Pair* pair = Find(Key(*ca, *cb));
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
            (Listens(*pair.a) || Listens(*pair.b))) {
            Queue(EKind::Stay, pair, pair.contacts);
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
    while (!pending_.empty()) {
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
    }
    delivering_.clear();
    inDelivery_ = false;
}

void ContactTracker2D::DeliverEvent(const Event& e, const std::vector<ContactPoint2D>& points) {
    if (e.kind != EKind::Exit) {
        // A pair that an earlier callback ended (or a collider it switched off) gets no late enter or stay.
        // An enter or stay is queued for a touching pair: while no pair has lost a contact since, it still
        // touches and needs no look-up.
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

void ContactTracker2D::Send(const Event& e, const std::vector<ContactPoint2D>& points, bool toA) {
    Collider2D* self = toA ? e.a : e.b;
    Collider2D* other = toA ? e.b : e.a;
    GameObject* receivers[2] = {&self->gameObject(), nullptr};
    if (self->attached_ != nullptr && &self->attached_->gameObject() != receivers[0]) {
        receivers[1] = &self->attached_->gameObject(); // a child collider also reports to its body's object
    }
    if (e.trigger) {
        for (GameObject* receiver : receivers) {
            if (receiver == nullptr) {
                continue;
            }
            switch (e.kind) {
            case EKind::Enter:
                ObjectLifecycle::SendToComponents(*receiver, "OnTriggerEnter2D",
                                                  [other](Component& c) { c.OnTriggerEnter2D(*other); });
                break;
            case EKind::Stay:
                ObjectLifecycle::SendToComponents(
                    *receiver, "OnTriggerStay2D", [other](Component& c) { c.OnTriggerStay2D(*other); },
                    TakesStays);
                break;
            case EKind::Exit:
                ObjectLifecycle::SendToComponents(*receiver, "OnTriggerExit2D",
                                                  [other](Component& c) { c.OnTriggerExit2D(*other); });
                break;
            }
        }
        return;
    }
    Collision2D& collision = scratch_;
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->attached_;
    collision.otherRigidbody = self->attached_;
    collision.gameObject = &other->gameObject();
    collision.transform = &other->transform();
    collision.relativeVelocity = toA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    collision.contacts.clear();
    // Stored normals point from a towards b; the receiver wants them pointing from the other side to itself.
    const float sign = toA ? -1.0f : 1.0f;
    for (std::uint32_t i = 0; i < e.pointCount; ++i) {
        ContactPoint2D p = points[e.firstPoint + i];
        p.normal *= sign;
        collision.contacts.push_back(p);
    }
    for (GameObject* receiver : receivers) {
        if (receiver == nullptr) {
            continue;
        }
        switch (e.kind) {
        case EKind::Enter:
            ObjectLifecycle::SendToComponents(*receiver, "OnCollisionEnter2D", [&collision](Component& c) {
                c.OnCollisionEnter2D(collision);
            });
            break;
        case EKind::Stay:
            ObjectLifecycle::SendToComponents(
                *receiver, "OnCollisionStay2D",
                [&collision](Component& c) { c.OnCollisionStay2D(collision); }, TakesStays);
            break;
        case EKind::Exit:
            ObjectLifecycle::SendToComponents(*receiver, "OnCollisionExit2D",
                                              [&collision](Component& c) { c.OnCollisionExit2D(collision); });
            break;
        }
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
