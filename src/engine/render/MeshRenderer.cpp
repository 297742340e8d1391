/*
 * Keeps Renderer's list of meshes in step with this component's enabled state.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Renderer.h"

namespace engine {

void MeshRenderer::OnEnable() {
    Renderer::Register(this);
}

void MeshRenderer::OnDisable() {
    Renderer::Unregister(this);
}

} // namespace engine
