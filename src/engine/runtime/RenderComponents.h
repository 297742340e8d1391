#pragma once
// RenderComponents: the render library's placeable components, registered with the prefab loader.

namespace engine {

/// Registers Camera, Light, SpriteRenderer, MeshRenderer, LineRenderer, SpriteShapeRenderer,
/// ParticleRenderer and TextRenderer with their fields. Safe to call again (it replaces the entries).
void RegisterRenderComponents();

} // namespace engine
