#include "engine/physics2d/Physics2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
std::optional<RaycastHit> Raycast(glm::vec2 screen) {
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    // 2D cameras are orthographic, so any depth gives the same x and y; the depth only places the hit.
    const glm::vec3 world = camera->ScreenToWorldPoint({screen, 10.0f});
    Collider2D* collider = Physics2D::TopmostColliderAt(glm::vec2(world));
    if (collider == nullptr) {
        return std::nullopt;
    }
    return RaycastHit{&collider->gameObject(), world};
}
} // namespace

void Physics2DRaycaster::Install() {
    EventSystem::Install();
    EventSystem::SetRaycaster(ERaycasterOrder::Physics2D, Raycast);
}

} // namespace engine
