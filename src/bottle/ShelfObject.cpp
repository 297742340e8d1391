/*
 * Picks one mover by index when the shelf starts and initialises it.
 */
#include "bottle/ShelfObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace bottle {

int ShelfObject::Choose(int count) {
    return count < 2 ? 0 : engine::Random::Range(0, count);
}

void ShelfObject::Start() {
    // Choose gives 0 for an empty list too, so this check must come before the indexing. With
    // three movers the index must be 0, 1 or 2.
    if (movers.empty()) {
        return;
    }
    const int index = Choose(static_cast<int>(movers.size()));
    if (GenericInteractive* mover = movers[static_cast<std::size_t>(index)].Get()) {
        mover->Init();
    } else {
        engine::Log::Warning("{}: shelf mover {} is missing; the shelf stays still", gameObject().Path(),
                             index);
    }
}

} // namespace bottle
