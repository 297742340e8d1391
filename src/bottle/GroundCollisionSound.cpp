/*
 * Plays one sound per enabling: the first ground hit sets a flag that silences later ones, and
 * disabling clears it.
 */
#include "bottle/GroundCollisionSound.h"

#include "bottle/RoomSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics3d/Collision.h"

namespace bottle {

void GroundCollisionSound::OnCollisionEnter(const engine::Collision& collision) {
    const int ground = engine::Layers::NameToLayer("Ground");
    // A negative number means no layer is called "Ground", so no hit counts.
    if (collided || collision.gameObject == nullptr || ground < 0 ||
        collision.gameObject->layer() != ground) {
        return;
    }
    RoomSound::PlayAt(soundName, gameObject());
    collided = true;
}

void GroundCollisionSound::OnDisable() {
    collided = false;
}

} // namespace bottle
