#pragma once
// Event<Args...>: a multicast event whose subscribers may belong to scene objects.
// A subscriber with an owner is skipped and dropped once the owner is dead, so a reloaded scene never
// reaches the handlers of its destroyed predecessor.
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
    virtual void Remove(std::uint64_t id) = 0;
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
    bool Connected() const { return !slots_.expired() && id_ != 0; }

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

    /// Calls every live subscriber in subscription order. Subscribers added during the call are not
    /// reached by it; subscribers removed during the call are skipped.
    void Invoke(Args... args) {
        auto& entries = slots_->entries;
        const std::size_t count = entries.size();
        ++slots_->depth;
        for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
            if (entries[i].removed) {
                continue;
            }
            if (entries[i].owned && Object::Resolve(entries[i].owner) == nullptr) {
                entries[i].removed = true;
                continue;
            }
            Handler handler = entries[i].handler; // the entry may move if the handler subscribes
            handler(args...);
        }
        --slots_->depth;
        slots_->Compact();
    }

    /// Number of subscribers still connected whose owner (if any) is alive.
    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const auto& e : slots_->entries) {
            n += (!e.removed && (!e.owned || Object::Resolve(e.owner) != nullptr)) ? 1 : 0;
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
                if (e.id == id) {
                    e.removed = true;
                }
            }
            Compact();
        }
        void Compact() {
            if (depth == 0) {
                std::erase_if(entries, [](const Entry& e) { return e.removed; });
            }
        }
    };

    Connection Add(ObjectId owner, bool owned, Handler handler) {
        const std::uint64_t id = slots_->nextId++;
        slots_->entries.push_back({id, owner, owned, false, std::move(handler)});
        return Connection(slots_, id);
    }

    std::shared_ptr<Slots> slots_;
};

} // namespace engine
