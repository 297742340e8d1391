#pragma once
// AnimComponents: the animation library's placeable components, registered with the prefab loader.

namespace engine {

/// Registers Animator and ParticleSystem with their fields. Safe to call again.
void RegisterAnimComponents();

} // namespace engine
