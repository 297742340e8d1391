/*
 * Maps a group value to its name through a switch without a default; a value outside the
 * enumerators drops past it and becomes decimal text.
 */
#include "bottle/EBottleGroupType.h"

namespace bottle {

std::string BottleGroupTypeName(EBottleGroupType type) {
    switch (type) {
    case EBottleGroupType::Unknown:
        return "Unknown";
    case EBottleGroupType::ForCurrency:
        return "ForCurrency";
    case EBottleGroupType::ForAds:
        return "ForAds";
    case EBottleGroupType::Premium:
        return "Premium";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace bottle
