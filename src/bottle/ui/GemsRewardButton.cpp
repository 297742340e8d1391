/*
 * Registers PlaySparks as a named handler and starts the particle system when it is called, doing
 * nothing without one.
 */
#include "bottle/ui/GemsRewardButton.h"

#include "engine/anim/ParticleSystem.h"

namespace bottle {

GemsRewardButton::GemsRewardButton() {
    AddHandler("PlaySparks", [this] { PlaySparks(); });
}

void GemsRewardButton::PlaySparks() {
    if (engine::ParticleSystem* sparks = gemsSparks.Get()) {
        sparks->Play();
    }
}

} // namespace bottle
