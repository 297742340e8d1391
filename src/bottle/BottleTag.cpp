/*
 * Recognises the bottle by its tag alone; a contact that carries no game object counts as not the
 * bottle.
 */
#include "bottle/BottleTag.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"

namespace bottle {

bool BottleTag::Is(const engine::GameObject& object) {
    return object.CompareTag(TAG);
}

bool BottleTag::Is(const engine::Collision& collision) {
    return collision.gameObject != nullptr && Is(*collision.gameObject);
}

} // namespace bottle
