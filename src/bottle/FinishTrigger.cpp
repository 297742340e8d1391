/*
 * Tells the play control that the level is finished when a collider tagged "Player" enters, then
 * starts the confetti. Each step is skipped by itself if its object is absent.
 */
#include "bottle/FinishTrigger.h"

#include "bottle/GamePlayControl.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Collider.h"

namespace bottle {

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) {
        return;
    }
    engine::Log::Warning("Bottle was reached the finish point");
    if (GamePlayControl* play = GamePlayControl::Instance()) {
        play->FinishLevel();
    }
    if (engine::ParticleSystem* particles = confettis.Get()) {
        particles->Play();
        // Adds a burst of this many particles at once.
        particles->Emit(confettisAmount);
    }
}

} // namespace bottle
