/*
 * Turns travelled distance into a clamped fraction of a length that Init measures along x from the
 * built rooms, so Init has to follow the building of the level.
 */
#include "bottle/LevelProgressControl.h"

#include "bottle/GameData.h"
#include "bottle/RoomDef.h"
#include "bottle/WorldControl.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace bottle {

void LevelProgressControl::Init() {
    CurrentLevel = GameData::Instance().CurrentLevel;
    DistanceRequired = 0.0f;
    if (WorldControl* world = WorldControl::Instance()) {
        const auto& rooms = world->Rooms();
        // With fewer than three rooms, or an end room gone, the length stays 0 and UpdateDistance
        // reports 0 instead of dividing.
        if (rooms.size() >= 3 && rooms[rooms.size() - 2].Get() != nullptr && rooms[1].Get() != nullptr) {
            DistanceRequired = rooms[rooms.size() - 2]->EndPointPos().x - rooms[1]->SpawnPointPos().x;
        }
    }
    CurrentProgressNormalized = 0.0f;
}

void LevelProgressControl::UpdateDistance(float distanceNow) {
    if (DistanceRequired <= 0.0f) {
        CurrentProgressNormalized = 0.0f;
        return;
    }
    CurrentProgressNormalized = std::clamp(distanceNow / DistanceRequired, 0.0f, 1.0f);
}

} // namespace bottle
