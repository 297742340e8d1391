/*
 * Ties a scene object's transform and the renderer's screen size to the lens math. Enabling and
 * disabling add the camera to and remove it from the renderer's list, which main() searches. The
 * conversions rebuild the view matrix on each call, so they follow a moved transform or resized
 * screen with nothing to refresh.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    for (Camera* camera : Renderer::Cameras()) {
        // The strict comparison lets the camera met first in the list win when two share the
        // lowest depth.
        if (camera->gameObject().CompareTag("MainCamera") &&
            (tagged == nullptr || camera->depth < tagged->depth)) {
            tagged = camera;
        }
        if (any == nullptr || camera->depth < any->depth) {
            any = camera;
        }
    }
    return tagged != nullptr ? tagged : any;
}

void Camera::OnEnable() {
    Renderer::Register(this);
}

void Camera::OnDisable() {
    Renderer::Unregister(this);
}

glm::mat4 Camera::ViewMatrix() const {
    return CameraProjection::ViewMatrix(transform().position(), transform().rotation());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return lens.ProjectionMatrix(lens.Aspect(glm::vec2(Renderer::ScreenSize())));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return lens.ScreenToWorld(screen, ViewMatrix(), glm::vec2(Renderer::ScreenSize()));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return lens.WorldToScreen(world, ViewMatrix(), glm::vec2(Renderer::ScreenSize()));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return lens.ScreenPointToRay(screen, ViewMatrix(), glm::vec2(Renderer::ScreenSize()));
}

} // namespace engine
