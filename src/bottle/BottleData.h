#pragma once
// BottleData: one bottle of the catalogue: its identifier, its model and how it is obtained.
#include "bottle/BottleModel.h"
#include "bottle/EBottleGroupType.h"
#include "bottle/EBottleType.h"
#include "bottle/EBottleUnlockMethod.h"

#include <optional>

namespace bottle {

struct BottleData {
    /// Identifier.
    EBottleType bottleType = EBottleType::BottleDefault;
    /// The model shown in play, in shop tiles and in the shop preview; none shows no model.
    std::optional<BottleModel> bottlePrefab;
    /// How the bottle is obtained.
    EBottleGroupType groupType = EBottleGroupType::Unknown;
    /// Unlocked by simply tapping it in the shop, whatever its group; never chosen by the random unlock.
    bool isInstagram = false;

    /// The unlock rule of this bottle: Tap for an Instagram bottle, otherwise the rule of its group.
    EBottleUnlockMethod UnlockMethod() const;
};

} // namespace bottle
