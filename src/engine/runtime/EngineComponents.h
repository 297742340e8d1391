#pragma once
// EngineComponents: every placeable component of the engine libraries, registered with the prefab loader
// at once. The engine set-up calls it; so may any test that reads prefabs without the full set-up.

namespace engine {

/// Registers the render, animation, audio, 2D physics and UI components. Safe to call again.
void RegisterEngineComponents();

} // namespace engine
