#pragma once
// PhysicsLevelComponents: makes every component of the physics levels known to the prefab reader, so a
// level is a JSON template under assets/levels/.
namespace physicslevels {

/// Registers Level, the drag tool, the goals and the level items with their fields. Safe to call again.
void RegisterPhysicsLevelComponents();

} // namespace physicslevels
