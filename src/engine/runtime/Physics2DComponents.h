#pragma once
// Physics2DComponents: the 2D physics library's placeable components, registered with the prefab loader.

namespace engine {

/// Registers Rigidbody2D, every 2D collider and every 2D joint with their fields. Safe to call again.
void RegisterPhysics2DComponents();

} // namespace engine
