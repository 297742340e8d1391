/*
 * Keeps the renderer's registration of a light matched to its enabled state.
 */
#include "engine/render/Light.h"

#include "engine/render/Renderer.h"

namespace engine {

void Light::OnEnable() {
    Renderer::Register(this);
}

void Light::OnDisable() {
    Renderer::Unregister(this);
}

} // namespace engine
