/*
 * A coroutine started on enable and stopped on disable repeats one step that shifts the renderer's
 * texture offset by a running scroll plus a random jump.
 */
#include "bottle/UVNoise.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace bottle {

void UVNoise::OnEnable() {
    if (renderModel.Get() == nullptr) {
        renderModel = gameObject().GetComponent<engine::MeshRenderer>();
    }
    loop_ = StartCoroutine(Loop());
}

void UVNoise::OnDisable() {
    StopCoroutine(loop_);
}

engine::Coroutine UVNoise::Loop() {
    while (true) {
        Step();
        co_await engine::WaitSeconds(frameDelay);
    }
}

void UVNoise::Step() {
    // The time of the current frame, not frameDelay: at 0.02 s, the default x scroll moves 0.5 ×
    // 0.02 = 0.01 a step.
    const float dt = engine::Time::deltaTime();
    smX = std::fmod(smX + smoothScroll.x * dt, 1.0f);
    smY = std::fmod(smY + smoothScroll.y * dt, 1.0f);
    const float r = engine::Random::value();
    if (engine::MeshRenderer* mesh = renderModel.Get()) {
        mesh->material.textureOffset = uvRand * r + glm::vec2(smX, smY);
    }
}

} // namespace bottle
