#pragma once
// BottleStateData: what the player record knows about one bottle (owned or not, videos watched for it).
#include "bottle/EBottleType.h"

#include <cstdint>

namespace bottle {

/// One entry of the player record's bottle list; the catalogue says how the bottle is obtained.
struct BottleStateData {
    /// Which bottle this entry describes.
    EBottleType bottleType = EBottleType::BottleDefault;
    /// The player owns this bottle.
    bool isUnlocked = false;
    /// Rewarded videos watched towards unlocking this bottle.
    std::int32_t adsShowed = 0;

    friend bool operator==(const BottleStateData&, const BottleStateData&) = default;
};

} // namespace bottle
