/*
 * Gives each Object a slot in one shared registry and turns ids back into pointers. The
 * constructor takes a freed slot or appends one, then copies the slot's generation into the id;
 * the destructor empties the slot, raises its generation and puts the index on the free list. In
 * between, MarkDestroyed flags the slot, so Resolve answers null while the memory still exists.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    bool destroyed = false;
};

struct Registry {
    // Slot 0 is reserved so that a zero index means "none".
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
};

Registry& GetRegistry() {
    // Never destroyed: objects held by other statics may be freed during exit, after any local static.
    static Registry* registry = new Registry;
    return *registry;
}
} // namespace

Object::Object() {
    auto& reg = GetRegistry();
    std::uint32_t index;
    if (!reg.freeList.empty()) {
        index = reg.freeList.back();
        reg.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(reg.slots.size());
        reg.slots.emplace_back();
    }
    // Taken only after the slot exists, because emplace_back may move the whole vector.
    Slot& slot = reg.slots[index];
    slot.object = this;
    slot.destroyed = false;
    id_ = {index, slot.generation};
    ++reg.live;
}

Object::~Object() {
    auto& reg = GetRegistry();
    Slot& slot = reg.slots[id_.index];
    assert(slot.object == this && "Object registry slot does not belong to this object");
    slot.object = nullptr;
    slot.destroyed = false;
    ++slot.generation; // every outstanding id to this object stops resolving
    reg.freeList.push_back(id_.index);
    --reg.live;
}

namespace {
std::uint64_t& DestroyedCounter() {
    static std::uint64_t count = 0;
    return count;
}
} // namespace

void Object::MarkDestroyed() {
    destroyed_ = true;
    GetRegistry().slots[id_.index].destroyed = true;
    ++DestroyedCounter();
}

std::uint64_t Object::DestroyedCount() {
    return DestroyedCounter();
}

Object* Object::Resolve(ObjectId id) {
    if (!id) {
        return nullptr;
    }
    auto& reg = GetRegistry();
    if (id.index >= reg.slots.size()) {
        return nullptr;
    }
    const Slot& slot = reg.slots[id.index];
    // Slot 3 at generation 1 gives the id {3, 1}; once that object is freed the next owner gets
    // {3, 2}, and {3, 1} fails here.
    if (slot.generation != id.generation || slot.destroyed) {
        return nullptr;
    }
    return slot.object;
}

std::size_t Object::LiveCount() {
    return GetRegistry().live;
}

} // namespace engine
