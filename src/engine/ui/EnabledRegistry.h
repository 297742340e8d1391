#pragma once
// EnabledRegistry: the enabled components of one kind (graphics, layout groups) that the canvases gather
// their lists from. A component joins as it is enabled and leaves as it is disabled or destroyed; either
// way the UI tree counts as changed, so every canvas gathers again. Joining and leaving take constant time:
// each member keeps its own place in a slot the registry updates when another member moves into a freed
// place. Order is not kept.
#include "engine/ui/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <class T> class EnabledRegistry {
public:
    /// The slot of a component that is not in the registry.
    static constexpr std::size_t NONE = SIZE_MAX;

    /// The registry of every T. Never destroyed: components freed by static destructors at exit still leave
    /// it safely.
    static EnabledRegistry& Shared() {
        static auto* registry = new EnabledRegistry();
        return *registry;
    }

    /// Adds member unless its slot shows it is in already; slot must stay where it is while member is in.
    void Join(T* member, std::size_t& slot) {
        if (slot == NONE) {
            slot = members_.size();
            members_.push_back(member);
            slots_.push_back(&slot);
        }
        Canvas::NoteTreeChanged();
    }
    /// Takes out the member of that slot, if it is in: the last member moves into its place.
    void Leave(std::size_t& slot) {
        if (slot != NONE) {
            members_[slot] = members_.back();
            slots_[slot] = slots_.back();
            *slots_[slot] = slot;
            members_.pop_back();
            slots_.pop_back();
            slot = NONE;
        }
        Canvas::NoteTreeChanged();
    }
    /// Every member, in no particular order.
    const std::vector<T*>& members() const { return members_; }

private:
    std::vector<T*> members_;
    std::vector<std::size_t*> slots_; // slots_[i] is the slot of members_[i]
};

} // namespace engine
