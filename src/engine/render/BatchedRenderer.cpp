/*
 * Enabling puts the component among the Renderer's drawn objects; disabling removes it.
 */
#include "engine/render/BatchedRenderer.h"

#include "engine/render/Renderer.h"

namespace engine {

void BatchedRenderer::OnEnable() {
    Renderer::Register(this);
}

void BatchedRenderer::OnDisable() {
    Renderer::Unregister(this);
}

} // namespace engine
