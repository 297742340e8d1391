/*
 * Passes the world's checkpoint prefab to the room on Awake, and does nothing if the room or the
 * world is absent.
 */
#include "bottle/CheckpointCreator.h"

#include "bottle/RoomDef.h"
#include "bottle/WorldControl.h"

namespace bottle {

void CheckpointCreator::Awake() {
    RoomDef* def = room.Get();
    WorldControl* world = WorldControl::Instance();
    if (def != nullptr && world != nullptr) {
        def->AddCheckpoint(world->CheckpointPrefab);
    }
}

} // namespace bottle
