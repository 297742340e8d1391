#pragma once
// ObserverList<T>: the subscriber list behind Subject and ReactiveProperty.
// Invariants: subscribers are called in subscription order; a subscriber added during a delivery is not
// reached by it; one removed (or whose owner died) during a delivery is skipped; entries are only erased
// when no delivery is running, so a delivery may nest inside another.
#include "common/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace common::detail {

template <class T>
class ObserverList final : public ObserverSlots, public std::enable_shared_from_this<ObserverList<T>> {
public:
    using Handler = std::function<void(const T&)>;

    /// Appends a subscriber; the handle refers back to this list weakly.
    Subscription Add(Handler handler) {
        const std::uint64_t id = nextId_++;
        entries_.push_back({id, {}, false, false, std::move(handler)});
        return Subscription(this->weak_from_this(), id);
    }

    /// Delivers value to each live subscriber; stops early once stale() holds (a newer value was sent).
    void Publish(const T& value, const std::function<bool()>& stale = {}) {
        auto keepAlive = this->shared_from_this(); // a subscriber may destroy the stream itself
        DepthGuard guard{*this};
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (stale && stale()) {
                break;
            }
            if (!IsLiveAt(i)) {
                entries_[i].removed = true;
                continue;
            }
            Handler handler = entries_[i].handler; // entries_ may grow while it runs
            handler(value);
        }
    }

    /// Number of live subscribers.
    std::size_t Count() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            n += IsLiveAt(i) ? 1 : 0;
        }
        return n;
    }

    /// Ends one subscriber (erased at once, or after the running delivery).
    void Remove(std::uint64_t id) override {
        for (auto& e : entries_) {
            if (e.id == id) {
                e.removed = true;
            }
        }
        Compact();
    }
    /// Ties a subscriber to an object: it is skipped and dropped once the object is dead.
    void SetOwner(std::uint64_t id, engine::ObjectId owner) override {
        for (auto& e : entries_) {
            if (e.id == id) {
                e.owner = owner;
                e.owned = true;
            }
        }
    }
    bool IsLive(std::uint64_t id) const override {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].id == id) {
                return IsLiveAt(i);
            }
        }
        return false;
    }
    /// Removes every subscriber.
    void Clear() {
        for (auto& e : entries_) {
            e.removed = true;
        }
        Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        engine::ObjectId owner;
        bool owned;
        bool removed;
        Handler handler;
    };
    struct DepthGuard {
        ObserverList& list;
        explicit DepthGuard(ObserverList& l) : list(l) { ++list.depth_; }
        ~DepthGuard() {
            --list.depth_;
            list.Compact();
        }
    };

    bool IsLiveAt(std::size_t i) const {
        const Entry& e = entries_[i];
        return !e.removed && (!e.owned || engine::Object::Resolve(e.owner) != nullptr);
    }
    void Compact() {
        if (depth_ == 0) {
            std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        }
    }

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
};

} // namespace common::detail
