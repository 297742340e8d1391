#pragma once
// The bottle game's room components, registered with the prefab loader so that rooms, the finish, the title
// and the checkpoint marker are templates under assets/bottle: RoomDef, RoomBlock, CheckpointCreator,
// Checkpoint, GameTitle, FinishTrigger.

namespace bottle {

/// Registers every room component and its fields (replacing earlier registrations of the same names).
void RegisterBottleComponents();

} // namespace bottle
