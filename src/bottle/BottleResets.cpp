/*
 * Registers one named hook that drops the GameData instance when it runs.
 */
#include "bottle/BottleResets.h"

#include "bottle/GameData.h"
#include "engine/core/ResetRegistry.h"

namespace bottle {

void BottleResets::Register() {
    engine::ResetRegistry::Add("bottle.game-data", [] { GameData::ResetInstance(); });
}

} // namespace bottle
