/*
 * Starts a particle emitter on collision and schedules its stop through a delayed call that keeps
 * a Ref, not a raw pointer.
 */
#include "bottle/CandyMachine.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"

namespace bottle {

void CandyMachine::OnCollisionEnter(const engine::Collision&) {
    engine::Log::Info("Candy collider....");
    engine::ParticleSystem* particles = emitter.Get();
    if (particles == nullptr) {
        return;
    }
    particles->Play();
    engine::Ref<engine::ParticleSystem> later = particles;
    // Milliseconds become seconds here: the default 5000 gives 5.0.
    Invoke("TurnOff", static_cast<float>(timeToTurnOn) / 1000.0f, [later] {
        if (engine::ParticleSystem* p = later.Get()) {
            p->Stop();
        }
    });
}

} // namespace bottle
