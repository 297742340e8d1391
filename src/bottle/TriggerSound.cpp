/*
 * Plays the configured room sound when the entering collider belongs to the bottle, and ignores
 * other colliders.
 */
#include "bottle/TriggerSound.h"

#include "bottle/BottleTag.h"
#include "bottle/RoomSound.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"

namespace bottle {

void TriggerSound::OnTriggerEnter(engine::Collider& other) {
    if (BottleTag::Is(other.gameObject())) {
        RoomSound::Play(soundOnTrigger);
    }
}

} // namespace bottle
