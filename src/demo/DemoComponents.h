#pragma once
// DemoComponents: the showcase components a scene template may place, registered with the prefab loader.

namespace demo {

/// Registers BodySpawner, OrthoFit and BackToHub with their fields. Safe to call again.
void RegisterDemoComponents();

} // namespace demo
