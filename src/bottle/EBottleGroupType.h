#pragma once
// EBottleGroupType: how a bottle of the catalogue is obtained.
#include <cstdint>
#include <string>

namespace bottle {

/// The catalogue group of a bottle; also the kind of a shop page.
enum class EBottleGroupType : std::int32_t {
    Unknown = 0,     ///< no group
    ForCurrency = 1, ///< obtained with gems through the shop's random unlock
    ForAds = 2,      ///< obtained by watching rewarded videos
    Premium = 3,     ///< obtained with VIP
};

/// The group's name ("ForCurrency"); the number as text for an unnamed value.
std::string BottleGroupTypeName(EBottleGroupType type);

} // namespace bottle
