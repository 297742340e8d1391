/*
 * Maps a bottle to its unlock rule. The isInstagram flag is tested first and so overrides the
 * group; an Unknown group ends at None.
 */
#include "bottle/BottleData.h"

namespace bottle {

EBottleUnlockMethod BottleData::UnlockMethod() const {
    if (isInstagram) {
        return EBottleUnlockMethod::Tap;
    }
    switch (groupType) {
    case EBottleGroupType::ForCurrency:
        return EBottleUnlockMethod::RandomGemUnlock;
    case EBottleGroupType::ForAds:
        return EBottleUnlockMethod::RewardedVideos;
    case EBottleGroupType::Premium:
        return EBottleUnlockMethod::Vip;
    case EBottleGroupType::Unknown:
        break;
    }
    return EBottleUnlockMethod::None;
}

} // namespace bottle
