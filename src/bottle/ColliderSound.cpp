/*
 * Plays the configured sound when a collision passes the BottleTag test; other contacts stay
 * silent.
 */
#include "bottle/ColliderSound.h"

#include "bottle/BottleTag.h"
#include "bottle/RoomSound.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"

namespace bottle {

void ColliderSound::OnCollisionEnter(const engine::Collision& collision) {
    if (BottleTag::Is(collision)) {
        RoomSound::Play(soundOnCollide);
    }
}

} // namespace bottle
