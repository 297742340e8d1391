#pragma once
// Physics3DComponents: the 3D physics library's placeable components, registered with the prefab loader.

namespace engine {

/// Registers Rigidbody and every 3D collider with their fields. Safe to call again.
void RegisterPhysics3DComponents();

} // namespace engine
