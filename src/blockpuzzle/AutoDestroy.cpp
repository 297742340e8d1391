/*
 * Schedules the whole game object, not just this component, for delayed destruction.
 */
#include "blockpuzzle/AutoDestroy.h"

#include "engine/core/GameObject.h"

namespace blockpuzzle {

void AutoDestroy::Start() {
    engine::Destroy(&gameObject(), LIFETIME);
}

} // namespace blockpuzzle
