/*
 * Plays a source on the first "Item" entry; isPlay is set even when no source is assigned, and
 * blocks later entries until Start clears it.
 */
#include "physicslevels/ToiletTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace physicslevels {

void ToiletTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isPlay || !other.gameObject().CompareTag("Item")) {
        return;
    }
    if (engine::AudioSource* source = audio.Get()) {
        source->Play();
    }
    isPlay = true;
}

} // namespace physicslevels
