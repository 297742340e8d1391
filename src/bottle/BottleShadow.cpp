/*
 * Each late update casts a ray down from the target and places, scales and fades the disc at the
 * hit, or hides it when nothing lies within 20 units.
 */
#include "bottle/BottleShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace bottle {

void BottleShadow::LateUpdate() {
    engine::Transform* bottle = target.Get();
    engine::MeshRenderer* renderer = disc.Get();
    if (bottle == nullptr || renderer == nullptr) {
        return;
    }
    std::uint32_t mask = engine::Physics3D::DEFAULT_RAYCAST_LAYERS;
    // The ray starts inside the bottle, so the player's own layer is masked out.
    if (const int player = engine::Layers::NameToLayer("Player"); player >= 0) {
        mask &= ~(1u << static_cast<unsigned>(player));
    }
    // A global setting, so the old value is put back right after the cast.
    const bool hitsTriggers = engine::Physics3D::queriesHitTriggers();
    engine::Physics3D::SetQueriesHitTriggers(false);
    const engine::RaycastHit3D hit =
        engine::Physics3D::Raycast(bottle->position(), {0.0f, -1.0f, 0.0f}, 20.0f, mask);
    engine::Physics3D::SetQueriesHitTriggers(hitsTriggers);
    if (!hit) {
        renderer->gameObject().SetActive(false);
        return;
    }
    renderer->gameObject().SetActive(true);
    // The 0.5 is half the bottle's height. A distance of 2.5 gives height 2, k 0.5 and alpha
    // 0.175.
    const float height = std::max(0.0f, hit.distance - 0.5f);
    const float k = std::clamp(1.0f - height / 4.0f, 0.35f, 1.0f);
    renderer->transform().SetPosition(hit.point + glm::vec3(0.0f, 0.012f, 0.0f));
    renderer->transform().SetLocalScale({size * k, 0.01f, size * k});
    renderer->material.colour.a = 0.35f * k;
}

} // namespace bottle
