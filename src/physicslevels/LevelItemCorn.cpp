/*
 * Swaps a corn from its first form to its second after a random wait: Start launches a coroutine
 * that sleeps and then calls Pop, which other code may also call directly.
 */
#include "physicslevels/LevelItemCorn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace physicslevels {

void LevelItemCorn::Start() {
    StartCoroutine(PopLater());
}

engine::Coroutine LevelItemCorn::PopLater() {
    // The integer upper bound is left out of the draw, so 5 never comes up.
    co_await engine::WaitSeconds(static_cast<double>(engine::Random::Range(2, 5)));
    Pop();
}

// An empty reference is skipped; without a first form, the second appears wherever it already
// stands.
void LevelItemCorn::Pop() {
    engine::GameObject* second = obj.Get();
    engine::GameObject* first = com.Get();
    if (second != nullptr) {
        if (first != nullptr) {
            second->transform().SetPosition(first->transform().position());
        }
        second->SetActive(true);
    }
    if (first != nullptr) {
        first->SetActive(false);
    }
    for (const auto& ref : bone) {
        if (engine::Rigidbody2D* body = ref.Get()) {
            body->AddForce({0.0f, KICK}, engine::EForceMode2D::Impulse);
        }
    }
}

} // namespace physicslevels
