/*
 * Turns the pointer's screen point into a ray from the main camera and answers the event system
 * with the object and point of the nearest 3D collider; without a main camera or a hit it returns
 * nothing.
 */
#include "engine/physics3d/Physics3DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
std::optional<RaycastHit> Raycast(glm::vec2 screen) {
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Ray ray = camera->ScreenPointToRay(screen);
    // The default mask applies, so layer 2 is passed through.
    const RaycastHit3D hit = Physics3D::Raycast(ray.origin, ray.direction);
    if (!hit) {
        return std::nullopt;
    }
    return RaycastHit{&hit.collider->gameObject(), hit.point};
}
} // namespace

void Physics3DRaycaster::Install() {
    EventSystem::Install();
    EventSystem::SetRaycaster(ERaycasterOrder::Physics3D, Raycast);
}

} // namespace engine
