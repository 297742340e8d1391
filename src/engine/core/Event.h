#pragma once
// Event<Args...>: a multicast event whose subscribers may belong to scene objects.
// A subscriber with an owner is skipped and dropped once the owner is dead, so a reloaded scene never
// reaches the handlers of its destroyed predecessor.
// Invariants: subscribers are called in subscription order; one added during a raise is not reached by it;
// one removed (or whose owner died) during a raise is skipped; entries are erased only when no raise is
// running, so raises may nest; a handler may destroy the event it is called from.
// The owner of an event keeps it private and hands out a Sink (engine/core/Sink.h) to those who subscribe.
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
/// Shared between an event and its connections so a connection may outlive its event safely.
struct EventSlots {
    virtual ~EventSlots() = default;
    /// Ends subscriber id (erased at once, or after the running raise).
    virtual void Remove(std::uint64_t id) = 0;
    /// Ties subscriber id to an object: it is skipped and dropped once the object is dead.
    virtual void SetOwner(std::uint64_t id, ObjectId owner) = 0;
    /// True while subscriber id is connected and its owner, if any, alive.
    virtual bool IsLive(std::uint64_t id) const = 0;
};
} // namespace detail

/// A handle to one subscription. Disconnect ends it; copying shares the handle.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventSlots> slots, std::uint64_t id)
        : slots_(std::move(slots)), id_(id) {}

    /// Ends the subscription; does nothing when it already ended or the event is gone.
    void Disconnect() {
        if (auto slots = slots_.lock()) {
            slots->Remove(id_);
        }
        slots_.reset();
    }
    /// True while the handler can still be reached: connected, the event alive, its owner (if any) alive.
    bool Connected() const {
        auto slots = slots_.lock();
        return slots && slots->IsLive(id_);
    }
    /// Ties the subscription to owner (replacing an earlier one); does nothing once it ended.
    void SetOwner(const Object& owner) {
        if (auto slots = slots_.lock()) {
            slots->SetOwner(id_, owner.GetInstanceId());
        }
    }

private:
    std::weak_ptr<detail::EventSlots> slots_;
    std::uint64_t id_ = 0;
};

/// Ends its subscription when it goes out of scope (a member of the subscribing object).
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection_(std::move(c)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::move(other.connection_)) {
        other.connection_ = {};
    }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = std::move(other.connection_);
            other.connection_ = {};
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.Disconnect(); }

    void Disconnect() { connection_.Disconnect(); }
    /// True while the subscription it holds can still be reached.
    bool Connected() const { return connection_.Connected(); }

private:
    Connection connection_;
};

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : slots_(std::make_shared<Slots>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    /// Exchanges subscribers with another event (connections follow their subscribers).
    void Swap(Event& other) noexcept { slots_.swap(other.slots_); }

    /// Subscribes a handler owned by a scene object: it is dropped once the owner is destroyed.
    Connection Subscribe(const Object* owner, Handler handler) {
        return Add(owner ? owner->GetInstanceId() : ObjectId{}, owner != nullptr, std::move(handler));
    }
    /// Subscribes a handler with no owner; it lives until disconnected.
    Connection Subscribe(Handler handler) { return Add({}, false, std::move(handler)); }
    /// Ends every subscription owned by owner; handlers without an owner stay.
    void Disconnect(const Object* owner) {
        if (owner != nullptr) {
            slots_->RemoveOwnedBy(owner->GetInstanceId());
        }
    }

    /// Calls every live subscriber in subscription order. Subscribers added during the call are not
    /// reached by it; subscribers removed during the call are skipped. An exception from a handler goes on
    /// to the caller and leaves the event usable.
    void Invoke(Args... args) {
        const std::shared_ptr<Slots> slots = slots_; // a handler may destroy this event or swap it
        DepthGuard guard{*slots};
        const std::size_t count = slots->entries.size();
        for (std::size_t i = 0; i < count && i < slots->entries.size(); ++i) {
            if (!slots->IsLiveAt(i)) {
                slots->entries[i].removed = true;
                continue;
            }
            Handler handler = slots->entries[i].handler; // the entry may move if the handler subscribes
            handler(args...);
        }
    }

    /// Number of subscribers still connected whose owner (if any) is alive.
    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < slots_->entries.size(); ++i) {
            n += slots_->IsLiveAt(i) ? 1 : 0;
        }
        return n;
    }
    /// Removes every subscriber.
    void Clear() {
        for (auto& e : slots_->entries) {
            e.removed = true;
        }
        slots_->Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        ObjectId owner;
        bool owned;
        bool removed;
        Handler handler;
    };
    struct Slots final : detail::EventSlots {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        int depth = 0;
        void Remove(std::uint64_t id) override {
            for (auto& e : entries) {
                e.removed = e.removed || e.id == id;
            }
            Compact();
        }
        void RemoveOwnedBy(ObjectId owner) {
            for (auto& e : entries) {
                e.removed = e.removed || (e.owned && e.owner == owner);
            }
            Compact();
        }
        void SetOwner(std::uint64_t id, ObjectId owner) override {
            for (auto& e : entries) {
                if (e.id == id) {
                    e.owner = owner;
                    e.owned = true;
                }
            }
        }
        bool IsLive(std::uint64_t id) const override {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].id == id) {
                    return IsLiveAt(i);
                }
            }
            return false;
        }
        bool IsLiveAt(std::size_t i) const {
            const Entry& e = entries[i];
            return !e.removed && (!e.owned || Object::Resolve(e.owner) != nullptr);
        }
        void Compact() {
            if (depth == 0) {
                std::erase_if(entries, [](const Entry& e) { return e.removed; });
            }
        }
    };
    /// Marks a raise in progress; erases what it removed once the outermost raise ends, even by exception.
    struct DepthGuard {
        Slots& slots;
        explicit DepthGuard(Slots& s) : slots(s) { ++slots.depth; }
        ~DepthGuard() {
            --slots.depth;
            slots.Compact();
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
    };

    Connection Add(ObjectId owner, bool owned, Handler handler) {
        const std::uint64_t id = slots_->nextId++;
        slots_->entries.push_back({id, owner, owned, false, std::move(handler)});
        return Connection(slots_, id);
    }

    std::shared_ptr<Slots> slots_;
};

} // namespace engine
